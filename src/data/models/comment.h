#pragma once

#include <QDateTime>
#include <QString>

// `user` comments are written by the user; `action` comments may come with stored data and are only shown.
enum class CommentType { user, action };

[[nodiscard]] QString commentTypeName(CommentType type);
// Throws FormatError for a name that is no member.
[[nodiscard]] CommentType parseCommentType(const QString& name);

struct Comment {
    QString id;
    QString spaceItemId;
    QString body;
    CommentType type = CommentType::user;
    QDateTime createdAt;
    bool operator==(const Comment&) const = default;
};
