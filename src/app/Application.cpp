/*
 * Catches any exception that escapes event delivery, shows it over the active window and reports
 * the event unhandled. File-open requests wait in waiting_ until SetDocumentHandler installs a
 * handler, which then gets them in arrival order.
 */
#include "Application.h"

#include <QFileOpenEvent>
#include <exception>

#include "ui/QtMessages.h"

namespace halvard::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ui::ShowUnexpectedError(activeWindow(), QString::fromUtf8(e.what()));
  } catch (...) {
    ui::ShowUnexpectedError(activeWindow(), QStringLiteral("An unknown error."));
  }
  return false;
}

void Application::SetDocumentHandler(std::function<void(const QString&)> handler) {
  handler_ = std::move(handler);
  // The exchange empties the queue first, so requests made while the handler runs go straight to
  // it.
  const QStringList waiting = std::exchange(waiting_, {});
  for (const QString& path : waiting) handler_(path);
}

void Application::RequestDocument(const QString& path) {
  if (handler_) {
    handler_(path);
  } else {
    waiting_.append(path);
  }
}

bool Application::event(QEvent* event) {
  if (event->type() == QEvent::FileOpen) {
    RequestDocument(static_cast<QFileOpenEvent*>(event)->file());
    return true;
  }
  return QApplication::event(event);
}

}  // namespace halvard::app
