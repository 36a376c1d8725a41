#pragma once

#include "table/Field.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What a list window needs to know about its kind of list: the texts of its
// file dialogs and messages. Each list module describes its kind once (for
// example electrical::loadListKind) and the list-window base does the rest.
namespace tvx {

// A file dialog: title, filter ("Description (*.EL3)|*.EL3|All (*.*)|*.*")
// and the extension added to a name typed without one.
struct FileDialogText {
    std::string title;
    std::string filter;
    std::string defaultExtension;
};

struct ListKind {
    // "… is not an electrical load list": the kind with its article.
    std::string kindName;
    // A failed post, edit or delete: the prefix (its trailing blank
    // included), the table's name, then the error text on its own line.
    std::string tableErrorPrefix;
    std::string tableName;
    std::string listAlreadyEmpty = "List already empty";
    std::string confirmClearList = "Are you sure you want to clear the list?";
    std::string confirmClearCurrentList = "Do you want to clear the current list?";
    std::string cannotSave;         // a save that failed
    std::string confirmSaveOnClose; // a modified list is closing
    FileDialogText open;
    FileDialogText save;
    FileDialogText exportCsv{"Export", "CSV (*.CSV)|*.CSV", "CSV"};
};

// The table-error message of a list.
std::string listTableError(const ListKind& kind, std::string_view errorText);

// A save that failed: the list's message, then the system's reason (when
// there is one) on a second line.
std::string listSaveFailed(const ListKind& kind, std::string_view reason);

// The system's reason in a FileError text ("Permission denied"): what
// follows the file name, or the whole text.
std::string fileErrorReason(std::string_view errorText);

// "show.EL3 is not an electrical load list"
std::string notAListMessage(const ListKind& kind, std::string_view fileName);

// A load stopped by a bad value: the reader's message, then where, and that
// the rows before that line are in the list. `line` counts from 1 (the
// header is line 1).
std::string stoppedLoadMessage(std::string_view errorText, std::string_view fileName, std::size_t line,
                               std::size_t rowsLoaded);

// A file whose last line has no line end.
std::string cutShortMessage(std::string_view fileName);

// What a look at a file says before it is loaded.
struct ListFileCheck {
    bool isList = false;  // its first line is a header naming one of the list's columns
    bool cutShort = false; // records follow and the last line has no line end
};

// Reads the file and looks at its header line: the titles (quoted or not,
// Windows-1252) are compared with the fields' display labels, ASCII letter
// case ignored. A file that cannot be read throws FileError.
ListFileCheck checkListFile(const std::filesystem::path& path, const std::vector<Field>& fields);
ListFileCheck checkListText(std::string_view bytes, const std::vector<Field>& fields);

} // namespace tvx
