#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Records every warning, critical and fatal message while it lives (and still prints them), so a
// test can fail on diagnostics that would otherwise only be printed.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    [[nodiscard]] QStringList warnings() const;
    [[nodiscard]] int count(const QString& fragment) const;

private:
    QtMessageHandler m_previous;
};
