#pragma once

#include <QString>
#include <functional>
#include <memory>

class AppServices;
class QQuickWindow;

// The sync's screens for the screenshots: a Radicale started in a temporary folder on 127.0.0.1 (when the
// state needs a server), an account, the first seeded space linked, and the window's sync brought into the
// state asked for: synced, syncing, offline, failed, page (the Sync page) or conflict (an item whose title
// changed on two devices, with the comment the merge left).
namespace sync_shots {

// Keeps the server and the other device alive until the screenshot is taken.
using Keep = std::shared_ptr<void>;

// None, with a message on the error output, when the state could not be reached.
[[nodiscard]] Keep prepare(AppServices& services, QQuickWindow& window, const QString& state,
                           const std::function<void(int)>& settle);

} // namespace sync_shots
