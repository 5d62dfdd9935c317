#pragma once

// The time range a goal chart shows; detail screens start with oneMonth.
enum class GraphRange { oneMonth, sixMonths, oneYear, allTime };
