/*
 * Maps comment types to their stored names and back; both functions must know the same names.
 */
#include "data/models/comment.h"

#include "foundation/errors.h"

QString commentTypeName(CommentType type)
{
    switch (type) {
    case CommentType::user:
        return QStringLiteral("user");
    case CommentType::action:
        return QStringLiteral("action");
    }
    // Reached only by a value outside the enum; parseCommentType rejects the resulting null
    // string.
    return {};
}

CommentType parseCommentType(const QString& name)
{
    if (name == QLatin1String("user"))
        return CommentType::user;
    if (name == QLatin1String("action"))
        return CommentType::action;
    throw FormatError(QStringLiteral("Unknown comment type: %1").arg(name));
}
