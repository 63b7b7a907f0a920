#pragma once
// A broken install says so. What is wrong with the data folder, the object
// database and config.ini, as values with their words in German and
// English, for the window to show once in its info panel; the program goes
// on either way, as it always has.
//
// The database is judged by its file alone (SQLite's header: a file that
// ends before the pages its header counts is cut short) and by the tables
// and columns the viewer reads, never by reading every page: the check runs
// at start-up.

#include <string>
#include <vector>

#include "viewer/core/language.h"

namespace quorvel::viewer {

enum class InstallFault {
    DataFolderMissing,
    DatabaseMissing,
    DatabaseUnreadable,
    DatabaseCutShort,
    DatabaseNotADatabase,
    DatabaseLacksColumn,  // a database, but not of the tables the viewer reads
    ConfigUnreadable,
    ConfigUnwritable,
};

struct InstallProblem {
    InstallFault Fault;
    std::string Path;    // the folder or file concerned, as given
    std::string Detail;  // DatabaseLacksColumn: "Table.Column", or "Table" for a table
};

// What is wrong with the install in programFolder and with configFile (the
// settings file the window uses); empty when nothing is. A missing
// config.ini is no fault as long as it can be created.
std::vector<InstallProblem> CheckInstall(const std::string& programFolder,
                                         const std::string& configFile);

// One sentence on a problem and what it means for the user.
std::string ProblemText(const InstallProblem& problem, Language language);

}  // namespace quorvel::viewer
