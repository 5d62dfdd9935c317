#pragma once

#include "foundation/task.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class AppDatabase;
class Clock;
class IdGenerator;

// The verbs that work on single items: `add`, `list`, `done` and `open`. The same code runs in the
// program started from a shell (on the file) and in the running app (on its own database object, when
// a start hands the command over), so both answer alike.
namespace cli {

// What a verb answers: its exit code and the text to print, on the standard output for 0, else on the
// error output. 0: done; 1: it could not be done (no such item or space, nothing to tick); 2: the
// command line itself is wrong (an unknown option, a value that does not read).
struct VerbAnswer {
    int code = 0;
    QString text;
};

// Where a verb reads and writes: the app's database, ids and clock while it runs, else its own.
struct ItemStore {
    std::shared_ptr<AppDatabase> db;
    std::shared_ptr<IdGenerator> ids;
    std::shared_ptr<Clock> clock;
};

// What a verb changed, for the running app's screens to read again.
enum class VerbEffect { none, wrote, openItem };

struct VerbResult {
    VerbResult() = default;
    // Not explicit: a plain answer is a result that changed nothing.
    VerbResult(VerbAnswer answer, VerbEffect effect = VerbEffect::none, QString itemId = {})
        : answer(std::move(answer)), effect(effect), itemId(std::move(itemId))
    {
    }

    VerbAnswer answer;
    VerbEffect effect = VerbEffect::none;
    // The id of the item to open, for `open`.
    QString itemId;
};

// True for `add`, `list`, `done` and `open`.
[[nodiscard]] bool isItemVerb(const QString& verb);

// Reads the arguments (the verb first) without touching any data: an answer when they are wrong or
// ask for help, none when the verb may run.
[[nodiscard]] std::optional<VerbAnswer> checkItemVerb(const QStringList& arguments);

// Runs the verb on the store. Everything given is checked before the first write, so a refused command
// changes nothing.
[[nodiscard]] Task<VerbResult> runItemVerb(QStringList arguments, ItemStore store);

// `orvanti add|list|done|open …` from a shell (runItemCommand in verbs.h) and the D-Bus service: hands
// the command to the app running on `databaseFile` when there is one, else runs it on the file. An
// `open` answered from the file leaves starting the app on the item to the caller.
[[nodiscard]] VerbResult runItemVerbOnce(const QStringList& arguments, const QString& databaseFile);

// Starts the app on its own, showing the item (`orvanti --open-item ID`); its output goes nowhere, so
// a window started from a shell does not write into it. False when it could not be started.
[[nodiscard]] bool startAppOnItem(const QString& itemId);

} // namespace cli
