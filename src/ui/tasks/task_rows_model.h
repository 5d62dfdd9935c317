#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Rows of tasks shown in QML (a task's subtasks, a subtask's ancestors), each a map with an "id".
// An update removes, inserts, moves and changes rows by id instead of resetting, so a row's
// delegate, its focus and an open menu or dialog stay with their task while the tasks reload.
// The map reaches the delegate as one role, named when the model is made.
class TaskRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Task rows come from the task view models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit TaskRowsModel(QByteArray roleName, QObject* parent = nullptr);

    // Returns whether anything changed.
    bool update(const QVariantList& rows);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return static_cast<int>(m_rows.size()); }
    [[nodiscard]] const QVariantList& rows() const { return m_rows; }

Q_SIGNALS:
    void countChanged();

private:
    QByteArray m_roleName;
    QVariantList m_rows;
};
