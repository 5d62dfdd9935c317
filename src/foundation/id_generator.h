#pragma once

#include <QString>

// Makes the ids of new rows.
class IdGenerator {
public:
    virtual ~IdGenerator() = default;
    [[nodiscard]] virtual QString newId() = 0;
};

// RFC 4122 version-4 UUIDs, 36 lower-case characters.
class UuidGenerator final : public IdGenerator {
public:
    [[nodiscard]] QString newId() override;
};

// Predictable ids for tests: "id-1", "id-2", ...
class SequentialIdGenerator final : public IdGenerator {
public:
    [[nodiscard]] QString newId() override { return QStringLiteral("id-%1").arg(++m_next); }

private:
    int m_next = 0;
};
