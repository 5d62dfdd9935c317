#pragma once

#include <QString>

// A file of `count` tasks written through the app's repositories, for the growth of the first list and of
// the start with the number of tasks: 30 spaces of count / 30 tasks each; half are due within the 60 days
// around the power-user moment, a tenth are of high priority and flagged.
namespace task_file {

// The path of the file under `cacheDir`, writing it first when it is not there yet.
QString ensure(const QString& cacheDir, int count);

} // namespace task_file
