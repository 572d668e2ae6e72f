// Ends the program like the close box when the desktop or a terminal asks it to end.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace pelko {

// SIGTERM, SIGHUP and SIGINT (logout, kill, Ctrl+C in the terminal) arrive as a call on the
// event loop's thread, where the program may save its records; a signal handler itself may do
// almost nothing. Only one object of this kind may exist at a time.
class TerminationSignals : public QObject {
 public:
  explicit TerminationSignals(std::function<void()> onSignal);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pelko
