#pragma once
// The program's help file: a plain-text file of topics, each under a key line such as
// "[1801]". A lookup reads the file once, whole, and checks every line of it: a damaged
// file (no header, a key line that is not one, text before the first topic, a binary
// file) shows no topic at all, so that the user hears once that the file is wrong rather
// than seeing half of it. A topic without text is not shown either.
//
//   ZarIriz help file
//   [1801]
//   The lines of topic 1801 ...

#include <map>
#include <string>
#include <vector>

// The first line of every help file.
inline constexpr const char* kHelpFileHeader = "ZarIriz help file";
// The file's name beside the program and in the settings folder.
inline constexpr const char* kHelpFileName = "zaririz_help.txt";
// The longest key; longer key lines damage the file.
inline constexpr std::size_t kHelpKeyLength = 13;

enum class tHelpStatus { Found, TopicMissing, TopicEmpty, FileMissing, FileDamaged };

struct tHelpTopic {
  tHelpStatus Status = tHelpStatus::FileMissing;
  std::vector<std::string> Lines;  // the topic's lines, when found
  std::string Problem;             // what is wrong with a damaged file, and where
};

// The topic of that key (exact and case-sensitive; trailing blanks of a key are not part
// of it). The first topic of a key wins; the blank lines that end it are not its own.
tHelpTopic ReadHelpTopic(const std::string& fileName, const std::string& topic);

// Every topic of the file by key, each as ReadHelpTopic finds it; none when the file is
// missing or damaged (`status` says which, `problem` what is wrong).
std::map<std::string, std::vector<std::string>> ReadHelpTopics(const std::string& fileName, tHelpStatus& status,
                                                              std::string& problem);

// What the user is told of a topic that could not be shown, naming the topic and the
// file; "" when it was found.
std::string HelpProblemText(const tHelpTopic& result, const std::string& fileName, const std::string& topic);

// The help screen's list: its heading, an empty line, then the topic's lines.
std::vector<std::string> HelpScreenLines(const std::string& topic, const std::vector<std::string>& lines);

// Where the help file is: beside the program, else in the folder of the settings file;
// the place beside the program when it is in neither (a missing file is reported there).
std::string HelpFilePath(const std::string& programDir, const std::string& settingsFile);
