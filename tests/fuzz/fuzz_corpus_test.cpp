// Replays the saved fuzz corpus (tests/fuzz/corpus/<target>/) through the targets: every input that
// once found a fault, and the seeds that reach each reader's paths, in the ordinary test runs.
#include "fuzz/fuzz_targets.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(FuzzCorpusTest, EverySavedInputIsReadOrRefusedWithoutAFault)
{
    const QDir root(QStringLiteral(ORVANTI_FUZZ_CORPUS_DIR));
    for (const fuzz::NamedTarget& target : fuzz::kTargets) {
        const QDir dir(root.filePath(QString::fromLatin1(target.name)));
        const QStringList files = dir.entryList(QDir::Files);
        EXPECT_FALSE(files.isEmpty()) << "no saved inputs for " << target.name;
        for (const QString& name : files) {
            SCOPED_TRACE(std::string(target.name) + "/" + name.toStdString());
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_EQ(target.run(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())),
                      0);
        }
    }
}
