#pragma once

#include <QString>
#include <QUrl>
#include <optional>

class UrlLauncher;

// The address a description link may open: its target trimmed and parsed strictly as a URI, when
// the scheme is http, https or mailto. Anything else (javascript:, file:, data:, a relative or
// unparsable target) gives none.
[[nodiscard]] std::optional<QUrl> openableLink(const QString& target);

// Hands an openable link to the launcher; ignores every other target and any failure of the
// launcher. Returns whether the link was handed over.
bool openDescriptionLink(UrlLauncher& launcher, const QString& target);
