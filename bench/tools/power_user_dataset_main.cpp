// Generates (or finds) a dataset and prints its path:
//
//   power_user_dataset [--tasks N] [cache folder]
//
// Without --tasks, the power-user dataset; with it, the file of N tasks (see task_file.h).

#include "power_user_dataset.h"
#include "task_file.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    int tasks = 0;
    if (const qsizetype i = args.indexOf(QStringLiteral("--tasks")); i >= 0) {
        bool ok = false;
        tasks = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
        if (!ok || tasks <= 0) {
            std::fprintf(stderr, "usage: %s [--tasks N] [cache folder]\n", argv[0]);
            return 2;
        }
        args.remove(i, 2);
    }
    const QString dir = !args.isEmpty() ? args.first() : QStringLiteral(ORVANTI_BENCH_CACHE_DIR);
    const QString path = tasks > 0 ? task_file::ensure(dir, tasks) : power_user::ensureDataset(dir);
    std::printf("%s\n", qPrintable(path));
    return 0;
}
