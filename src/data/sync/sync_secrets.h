#pragma once

#include <QFuture>
#include <QString>
#include <optional>

// Where the sync password lives: the desktop's secret store (QtKeychain over the Secret Service), or the
// output of a command the user names (a password manager's, as vdirsyncer does it). Never the data file,
// the preferences, an argument or the environment.
namespace sync_secrets {

// The secret store's key for an account.
[[nodiscard]] QString keyOf(const QString& serverUrl, const QString& userName);

// The stored password; none when the store holds none. Throws StateError when there is no secret store.
[[nodiscard]] QFuture<std::optional<QString>> read(const QString& key);
// Stores the password; throws StateError (saying there is no secret store) when it cannot.
[[nodiscard]] QFuture<void> write(const QString& key, const QString& password);
[[nodiscard]] QFuture<void> remove(const QString& key);

// The first line the command prints (run by /bin/sh). Throws StateError naming the command's failure
// (never its output).
[[nodiscard]] QString fromCommand(const QString& command);

} // namespace sync_secrets
