// Generates (or finds) the power-user dataset and prints its path: power_user_dataset [cache folder]

#include "power_user_dataset.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ORVANTI_BENCH_CACHE_DIR);
    std::printf("%s\n", qPrintable(power_user::ensureDataset(dir)));
    return 0;
}
