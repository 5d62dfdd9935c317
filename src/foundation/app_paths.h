#pragma once

#include <QString>

// Where the documents folder and the temporary folder are.
class AppPaths {
public:
    virtual ~AppPaths() = default;
    [[nodiscard]] virtual QString documentsDir() const = 0;
    [[nodiscard]] virtual QString tempDir() const = 0;
};

class StandardAppPaths final : public AppPaths {
public:
    [[nodiscard]] QString documentsDir() const override;
    [[nodiscard]] QString tempDir() const override;
};

// Both folders under one root, for tests.
class FixedAppPaths final : public AppPaths {
public:
    explicit FixedAppPaths(QString documents, QString temp)
        : m_documents(std::move(documents)), m_temp(std::move(temp))
    {
    }
    [[nodiscard]] QString documentsDir() const override { return m_documents; }
    [[nodiscard]] QString tempDir() const override { return m_temp; }

private:
    QString m_documents;
    QString m_temp;
};
