#pragma once

#include <QCoreApplication>

// Translation contexts for the texts written in C++ outside a QObject, one per area, so a translator
// sees related texts together: `TaskTexts::tr("Today")`, `GoalTexts::tr("%n time(s)", nullptr, n)`.
// English is the source language; plural forms of English come from i18n/orvanti_en.ts.
struct FormatTexts {
    Q_DECLARE_TR_FUNCTIONS(FormatTexts)
};
struct GoalTexts {
    Q_DECLARE_TR_FUNCTIONS(GoalTexts)
};
struct ChartTexts {
    Q_DECLARE_TR_FUNCTIONS(ChartTexts)
};
struct TaskTexts {
    Q_DECLARE_TR_FUNCTIONS(TaskTexts)
};
struct ReminderTexts {
    Q_DECLARE_TR_FUNCTIONS(ReminderTexts)
};
struct ItemTexts {
    Q_DECLARE_TR_FUNCTIONS(ItemTexts)
};
struct SpaceTexts {
    Q_DECLARE_TR_FUNCTIONS(SpaceTexts)
};
struct ShellTexts {
    Q_DECLARE_TR_FUNCTIONS(ShellTexts)
};
struct DataTransferTexts {
    Q_DECLARE_TR_FUNCTIONS(DataTransferTexts)
};
struct SearchTexts {
    Q_DECLARE_TR_FUNCTIONS(SearchTexts)
};
struct InterchangeTexts {
    Q_DECLARE_TR_FUNCTIONS(InterchangeTexts)
};
struct CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(CommandLineTexts)
};
