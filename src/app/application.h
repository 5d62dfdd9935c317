#pragma once

#include <QUrl>

class AppServices;
class QQmlEngine;
class QWindow;

// The Material style with the indigo theme; call once before the first engine loads any QML.
void configureQuickStyle();

// What the app (and every test that loads its QML) does to an engine before loading: our module's
// import path, the run's services and the embedded icon font.
void setUpEngine(QQmlEngine& engine, AppServices& services);

// The application window.
[[nodiscard]] QUrl mainQmlUrl();

// Shows the window un-minimised, above the others and focused (as far as the window manager lets it).
void bringToFront(QWindow& window);

// Prepares the toolkit, builds the services and shows the main window; returns the exit code.
int runOrvanti(int argc, char* argv[]);
