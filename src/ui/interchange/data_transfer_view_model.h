#pragma once

#include "data/interchange/import_source.h"
#include "foundation/task.h"
#include "ui/controls/view_model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

// Export, import, backup and restore for the screens: runs each step, reports progress and a message
// that says where the data went and how much, and holds an import's summary until it is confirmed.
class DataTransferViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    // 0 to 1 while a long export writes its spaces; -1 while the length is not known.
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    // An import read and checked, waiting for "Import" or "Cancel".
    Q_PROPERTY(bool importPending READ importPending NOTIFY stateChanged)
    Q_PROPERTY(QString summaryTitle READ summaryTitle NOTIFY stateChanged)
    Q_PROPERTY(QStringList summaryLines READ summaryLines NOTIFY stateChanged)
    Q_PROPERTY(QStringList skippedLines READ skippedLines NOTIFY stateChanged)
    Q_PROPERTY(QString suggestedBackupName READ suggestedBackupName CONSTANT)
    // The spaces an import can go into: {"name", "code"} each, in sidebar order.
    Q_PROPERTY(QVariantList spaceChoices READ spaceChoices NOTIFY changed)
    // Where the dialogs propose to read and write: the documents folder.
    Q_PROPERTY(QString documentsFolder READ documentsFolder NOTIFY changed)
public:
    explicit DataTransferViewModel(QObject* parent = nullptr);

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] bool importPending() const { return !m_pendingSources.isEmpty(); }
    [[nodiscard]] QString summaryTitle() const { return m_summaryTitle; }
    [[nodiscard]] QStringList summaryLines() const { return m_summaryLines; }
    [[nodiscard]] QStringList skippedLines() const { return m_skippedLines; }
    [[nodiscard]] QString suggestedBackupName() const;
    [[nodiscard]] QVariantList spaceChoices() const { return m_spaceChoices; }
    [[nodiscard]] QString documentsFolder() const { return m_documentsFolder; }

    // Every space (an empty code) or the one with `spaceCode`; `target` is a folder or a file.
    Q_INVOKABLE void exportTo(const QString& target, const QString& spaceCode, bool toFolder);
    // Reads and checks the files (a folder stands for its .ics and .json files), then holds the summary
    // (importPending) without writing anything.
    Q_INVOKABLE void prepareImport(const QStringList& paths, const QString& spaceCode);
    Q_INVOKABLE void confirmImport();
    Q_INVOKABLE void cancelImport();
    Q_INVOKABLE void backUpTo(const QString& target);
    // Called once the person has agreed to replace the current data.
    Q_INVOKABLE void restoreFrom(const QString& backup);
    Q_INVOKABLE void clearMessage();

Q_SIGNALS:
    void stateChanged();
    // An import's summary is ready to be shown.
    void summaryReady();

protected:
    void build(BuildRef& ref) override;

private:
    Task<void> exportTask(QString target, QString spaceCode, bool toFolder);
    Task<void> previewTask(QList<ImportSource> sources, QString spaceCode);
    Task<void> importTask();
    Task<void> backUpTask(QString target);
    Task<void> restoreTask(QString backup);
    void setBusy(bool busy, double progress = -1);
    void finish(const QString& message, bool failed);
    void refreshAll(bool everything);

    bool m_busy = false;
    double m_progress = -1;
    QString m_message;
    bool m_failed = false;
    QList<ImportSource> m_pendingSources;
    QString m_pendingSpace;
    QString m_summaryTitle;
    QStringList m_summaryLines;
    QStringList m_skippedLines;
    QVariantList m_spaceChoices;
    QString m_documentsFolder;
};
