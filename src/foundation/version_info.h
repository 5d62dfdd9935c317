#pragma once

#include <QFuture>
#include <QString>
#include <optional>

// The installed application's name and version as the platform reports them.
struct AppVersion {
    QString name;
    QString version;
    bool operator==(const AppVersion&) const = default;
};

// Where the app learns its own name and version; none when that is unavailable.
class VersionInfo {
public:
    virtual ~VersionInfo() = default;
    [[nodiscard]] virtual QFuture<std::optional<AppVersion>> load() const = 0;
};

// The name and version the running application was given at start (the version comes from the
// build's project version); unavailable while either is empty.
class ApplicationVersionInfo final : public VersionInfo {
public:
    [[nodiscard]] QFuture<std::optional<AppVersion>> load() const override;
};

// A fixed answer, for tests.
class FixedVersionInfo final : public VersionInfo {
public:
    explicit FixedVersionInfo(std::optional<AppVersion> version = std::nullopt)
        : m_version(std::move(version))
    {
    }
    [[nodiscard]] QFuture<std::optional<AppVersion>> load() const override;

private:
    std::optional<AppVersion> m_version;
};
