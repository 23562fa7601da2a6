#pragma once

#include <QApplication>
#include <QStringList>
#include <functional>

namespace halvard::app {

// The Qt application object: it shows an error that escapes every handler instead of ending the
// program, and hands the documents the desktop asks to open to the program once it can take
// them (requests that arrive earlier wait).
class Application final : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // From now on, documents go to the handler; the ones that waited go at once.
  void SetDocumentHandler(std::function<void(const QString&)> handler);
  // A document to open, from the command line or the desktop.
  void RequestDocument(const QString& path);

 protected:
  bool event(QEvent* event) override;

 private:
  std::function<void(const QString&)> handler_;
  QStringList waiting_;
};

}  // namespace halvard::app
