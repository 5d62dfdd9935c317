#pragma once

#include "app/cli/item_commands.h"
#include "data/sync/dav_client.h"
#include "foundation/task.h"

#include <QString>
#include <QStringList>
#include <optional>

class AppDatabase;
class Clock;
class IdGenerator;
struct SyncAccount;

// `orvanti sync` and its --setup, --link and --unlink. The same steps run in the program started from a
// shell (on the file) and in the running app (on its own database, when a start hands the command over),
// so both answer alike.
namespace cli {

struct SyncCommand {
    enum class Action { sync, setup, link, unlink };
    Action action = Action::sync;
    // The server (setup) or the space's code (link, unlink).
    QString target;
    QString userName;
    std::optional<QString> passwordCommand;
    bool allowPlainHttp = false;
    // The calendar to link to; empty makes a new one.
    QString calendarUrl;
    // The help text, or what was wrong with the command line.
    std::optional<VerbAnswer> answer;
};

// Reads the arguments after the verb.
[[nodiscard]] SyncCommand parseSyncCommand(const QStringList& arguments);

// The account's password: from its command, else from the secret store (StateError when it holds none).
[[nodiscard]] Task<QString> syncPasswordOf(SyncAccount account);

// Connects with `settings` (password included), keeps the password in the secret store unless a command
// gives it, and saves the account; answers with the calendars found.
[[nodiscard]] Task<VerbAnswer> setUpSync(AppDatabase& db, IdGenerator& ids, const Clock& clock,
                                         SyncCommand command, DavSettings settings);
// Links the space (a new calendar named after it unless one is given; that needs `settings`).
[[nodiscard]] Task<VerbAnswer> linkSpace(AppDatabase& db, IdGenerator& ids, const Clock& clock,
                                         SyncCommand command, DavSettings settings);
[[nodiscard]] Task<VerbAnswer> unlinkSpace(AppDatabase& db, IdGenerator& ids, SyncCommand command);

// The password typed at a start's terminal that came with a handed-over `sync --setup`, taken out of the
// arguments.
[[nodiscard]] std::optional<QString> takeTypedPassword(QStringList& arguments);

} // namespace cli
