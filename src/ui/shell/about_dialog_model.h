#pragma once

#include "foundation/task.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the About dialog shows: the application's name and version line (with fallbacks until the
// version information answers, or when it cannot), and the product website it links to.
class AboutDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name NOTIFY versionChanged)
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY versionChanged)
    Q_PROPERTY(QString website READ website CONSTANT)

public:
    explicit AboutDialogModel(QObject* parent = nullptr);

    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString versionLine() const { return m_versionLine; }
    [[nodiscard]] static QString website();

    // Asks the version information once more (the dialog does so each time it opens).
    Q_INVOKABLE void load();
    // Opens the product website with the URL launcher.
    Q_INVOKABLE void openWebsite() const;

Q_SIGNALS:
    void versionChanged();

private:
    Task<void> loadVersion();
    void setVersion(const QString& name, const QString& versionLine);

    QString m_name;
    QString m_versionLine;
};
