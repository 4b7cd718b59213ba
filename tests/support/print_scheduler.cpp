/*
 * Runs a private cupsd in a temporary folder and steers it from the test. Start writes the
 * configuration, forks the service, waits for its socket and then points this process's print
 * client there; a failure on the way gives null and a reason. Queues are managed by shell commands
 * run through Command, while Jobs and WaitForJobs ask the CUPS library. The destructor stops the
 * service before deleting the folder it writes in.
 */
#include "tests/support/print_scheduler.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace testing_support {

namespace {

constexpr const char* kScheduler = "/usr/sbin/cupsd";

// A port of the loopback that nothing listens on now.
int FreeLoopbackPort() {
  // The address leaves the port at 0, so bind lets the system choose one and getsockname reads
  // which. The result is 0 when any of these calls fails.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  ::close(s);
  return port;
}

bool Answers(const std::string& socketPath) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A path that fills sun_path leaves no room for its closing zero, which otherwise comes from the
  // zeroed address.
  if (socketPath.size() >= sizeof address.sun_path) {
    ::close(s);
    return false;
  }
  socketPath.copy(address.sun_path, socketPath.size());
  const bool connected = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(s);
  return connected;
}

// The temporary stream closes at the end of the statement, so the file is complete before the
// scheduler is started.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

}  // namespace

bool CopyPagesAsLaidOut(const std::filesystem::path& arrived, const std::filesystem::path& copy) {
  std::ifstream in(arrived, std::ios::binary);
  if (!in) return false;
  // Turns are sought in the raw bytes, so one inside a compressed stream is not found. "/Rotate
  // 270" is 11 characters and becomes "/Rotate 0" with 2 spaces; the result no longer matches, so
  // the search moves on.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each turn becomes none of the same length, so that the file's offsets stay right.
  for (const std::string turn : {"/Rotate 270", "/Rotate 90", "/Rotate 180"})
    for (std::size_t at = bytes.find(turn); at != std::string::npos; at = bytes.find(turn, at))
      bytes.replace(at, turn.size(), "/Rotate 0" + std::string(turn.size() - 9, ' '));
  std::ofstream(copy, std::ios::binary) << bytes;
  return true;
}

std::unique_ptr<tPrintScheduler> tPrintScheduler::Start(std::string& why) {
  if (::access(kScheduler, X_OK) != 0) {
    why = "This machine has no print scheduler (cupsd): the print-queue tests are skipped.";
    return nullptr;
  }
  std::unique_ptr<tPrintScheduler> cups(new tPrintScheduler);
  char name[] = "/tmp/zaririz-cups-XXXXXX";
  if (::mkdtemp(name) == nullptr) {
    why = "No temporary folder for a print scheduler: the print-queue tests are skipped.";
    return nullptr;
  }
  // Set as soon as the folder exists, so that each later return of null deletes it through the
  // destructor.
  cups->folder_ = name;
  const std::filesystem::path& f = cups->folder_;
  // The scheduler's filters run as its own user, which must reach the folders.
  ::chmod(name, 0755);
  for (const char* sub : {"conf", "spool", "cache", "state", "log", "pages"}) std::filesystem::create_directory(f / sub);
  ::chmod((f / "pages").c_str(), 0777);
  ::chmod((f / "spool").c_str(), 0777);
  cups->socket_ = (f / "cups.sock").string();
  const int port = FreeLoopbackPort();
  Write(f / "conf/cupsd.conf", "Listen " + cups->socket_ + "\nListen 127.0.0.1:" + std::to_string(port) +
                                   "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
  Write(f / "conf/cups-files.conf", "ServerRoot " + (f / "conf").string() + "\nRequestRoot " + (f / "spool").string() +
                                        "\nCacheDir " + (f / "cache").string() + "\nStateDir " +
                                        (f / "state").string() + "\nErrorLog " + (f / "log/error_log").string() +
                                        "\nAccessLog " + (f / "log/access_log").string() + "\nPageLog " +
                                        (f / "log/page_log").string() +
                                        "\nFileDevice Yes\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                        "Printcap /dev/null\n");
  // Everything the child needs is made before the fork: it only opens its log and starts.
  const std::string conf = (f / "conf/cupsd.conf").string(), files = (f / "conf/cups-files.conf").string();
  const std::string logFile = (f / "log/scheduler").string();
  const pid_t pid = ::fork();
  // The -f option keeps cupsd in the foreground, so pid stays the scheduler's own for waitpid and
  // kill. If it cannot be executed, _exit ends the child without running the test process's exit
  // handlers, and the wait below sees it gone.
  if (pid == 0) {
    const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      ::dup2(log, 1);
      ::dup2(log, 2);
    }
    ::execl(kScheduler, kScheduler, "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid < 0) {
    why = "The print scheduler could not be started: the print-queue tests are skipped.";
    return nullptr;
  }
  cups->pid_ = pid;
  // Up to 100 tries 50 ms apart, about 5 seconds. A child that has ended is noticed at once rather
  // than waited for.
  for (int tries = 0; tries < 100 && !Answers(cups->socket_); ++tries) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      // The child has been reaped, so Stop must not signal a number that may now belong to another
      // process.
      cups->pid_ = 0;
      why = "The print scheduler does not run on this machine (see " + (f / "log").string() +
            "): the print-queue tests are skipped.";
      return nullptr;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!Answers(cups->socket_)) {
    why = "The print scheduler did not answer: the print-queue tests are skipped.";
    return nullptr;
  }
  if (const char* old = std::getenv("CUPS_SERVER")) {
    cups->hadServer_ = true;
    cups->oldServer_ = old;
  }
  ::setenv("CUPS_SERVER", cups->socket_.c_str(), 1);
  // The variable reaches the commands started later; this call changes the setting the CUPS
  // library already holds for the calling thread.
  cupsSetServer(cups->socket_.c_str());
  return cups;
}

tPrintScheduler::~tPrintScheduler() {
  Stop();
  if (hadServer_) ::setenv("CUPS_SERVER", oldServer_.c_str(), 1);
  else ::unsetenv("CUPS_SERVER");
  cupsSetServer(hadServer_ ? oldServer_.c_str() : nullptr);
  // With an error code, remove_all reports a failed deletion there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

// May be called more than once: pid_ is 0 after the first call. Waiting without WNOHANG means the
// service has ended on return and leaves no zombie.
void tPrintScheduler::Stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = 0;
}

// The line goes through the shell, with its output added to log/commands. Callers put queue names
// in single quotes, so a name must not contain one; true means exit status 0.
bool tPrintScheduler::Command(const std::string& line) const {
  const std::string full = "CUPS_SERVER='" + socket_ + "' " + line + " >>'" + (folder_ / "log/commands").string() + "' 2>&1";
  return std::system(full.c_str()) == 0;
}

std::filesystem::path tPrintScheduler::AddQueue(const std::string& name, const std::string& options) {
  // The path comes from the name alone, so it is known before any job has printed.
  const std::filesystem::path pages = folder_ / "pages" / (name + ".pdf");
  // A PDF queue on A4 paper: the document passes the print system's own PDF filter
  // (copies, fitting to the paper) and is written to the file as it arrives.
  Command("/usr/sbin/lpadmin -p '" + name + "' -E -v 'file://" + pages.string() +
          "' -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd -o PageSize=A4 " + options);
  return pages;
}

bool tPrintScheduler::Reject(const std::string& queue) { return Command("/usr/sbin/cupsreject '" + queue + "'"); }
bool tPrintScheduler::Accept(const std::string& queue) { return Command("/usr/sbin/cupsaccept '" + queue + "'"); }
bool tPrintScheduler::Remove(const std::string& queue) { return Command("/usr/sbin/lpadmin -x '" + queue + "'"); }

std::vector<tQueuedJob> tPrintScheduler::Jobs() const {
  std::vector<tQueuedJob> found;
  // After Stop there is no scheduler to ask, so the list is empty.
  if (pid_ <= 0) return found;
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  // Completed means no longer waiting or printing: the states from IPP_JSTATE_STOPPED up include
  // stopped, canceled and aborted jobs as well as finished ones. Missing names become empty
  // strings.
  for (int k = 0; k < count; ++k)
    found.push_back({jobs[k].id, jobs[k].dest ? jobs[k].dest : "", jobs[k].title ? jobs[k].title : "",
                     jobs[k].state >= IPP_JSTATE_STOPPED});
  cupsFreeJobs(count, jobs);
  std::ranges::sort(found, {}, &tQueuedJob::Id);
  return found;
}

// Needs at least count jobs and no job still open, earlier ones included. It gives up after 200
// pauses of 50 ms, 10 seconds plus the time of the queries, and returns the list as it stands, so
// callers must check its size and the Completed marks.
std::vector<tQueuedJob> tPrintScheduler::WaitForJobs(std::size_t count) const {
  std::vector<tQueuedJob> jobs = Jobs();
  for (int tries = 0; tries < 200; ++tries) {
    if (jobs.size() >= count && std::ranges::all_of(jobs, &tQueuedJob::Completed)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    jobs = Jobs();
  }
  return jobs;
}

}  // namespace testing_support
