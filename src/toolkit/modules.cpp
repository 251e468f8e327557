// The toolkit's own modules (the sound output, the report's charts): libraries loaded only when
// first wanted, from beside the program in the build tree or from lib/zifflor/ once installed,
// and kept until the program ends.
#include "toolkit/internal.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

#include <map>
#include <string>

void* module_entry(const char* file, const char* symbol) {
    // What each module gave, found or not, so a module is looked for once.
    static std::map<std::string, void*> entries;
    const std::string key = std::string(file) + "/" + symbol;
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    void* entry = nullptr;
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString& place : {folder + "/" + file, folder + "/../lib/zifflor/" + file}) {
        auto* library = new QLibrary(place);
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        entry = reinterpret_cast<void*>(library->resolve(symbol));
        if (entry) break;  // the library stays loaded
        delete library;
    }
    entries[key] = entry;
    return entry;
}
