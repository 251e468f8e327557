// The toolkit's own modules (the sound output, the report's charts): libraries loaded only when
// first wanted, from beside the program in the build tree or from lib/zifflor/ once installed,
// and kept until the program ends.
#include "toolkit/internal.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

#include <map>
#include <string>
#include <vector>

std::vector<std::string> module_places(const std::string& program_folder, const char* file) {
    return {program_folder + "/" + file, program_folder + "/../lib/zifflor/" + file};
}

void* module_entry_from(const std::vector<std::string>& places, const char* symbol) {
    for (const std::string& place : places) {
        auto* library = new QLibrary(QString::fromStdString(place));
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (void* entry = reinterpret_cast<void*>(library->resolve(symbol))) return entry;  // the library stays loaded
        delete library;
    }
    return nullptr;
}

void* module_entry(const char* file, const char* symbol) {
    // What each module gave, found or not, so a module is looked for once.
    static std::map<std::string, void*> entries;
    const std::string key = std::string(file) + "/" + symbol;
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    return entries[key] = module_entry_from(module_places(folder, file), symbol);
}
