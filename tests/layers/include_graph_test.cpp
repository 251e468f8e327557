// The layers of src/ as the build draws them: every include names a file of its own folder or of
// a folder on a line below, and no file comes back to itself through its includes. Each fault is
// named by the file and line of its include, so a slip is found where it was made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string from;                  // both relative to the tree's root, "/" between folders
    int line;
    std::string to;
    std::string written;               // as the include line names it
};

struct Graph {
    std::string root_name;             // "src", put before every path it reports
    std::vector<std::string> files;
    std::vector<Include> includes;     // only those that name a file of the tree
};

std::string relative_name(const fs::path& file, const fs::path& root) {
    return fs::relative(fs::weakly_canonical(file), fs::weakly_canonical(root)).generic_string();
}

// An include is looked for beside its file first, then from the root, as the compiler does.
Graph read_graph(const fs::path& root) {
    Graph graph{root.filename().string(), {}, {}};
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ending = entry.path().extension().string();
        if (entry.is_regular_file() && (ending == ".cpp" || ending == ".h"))
            graph.files.push_back(relative_name(entry.path(), root));
    }
    std::sort(graph.files.begin(), graph.files.end());
    const std::regex include_line(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const std::string& file : graph.files) {
        std::ifstream in(root / file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, include_line)) continue;
            const fs::path beside = (root / file).parent_path() / match[1].str();
            const fs::path from_root = root / match[1].str();
            if (fs::is_regular_file(beside))
                graph.includes.push_back({file, line, relative_name(beside, root), match[1]});
            else if (fs::is_regular_file(from_root))
                graph.includes.push_back({file, line, relative_name(from_root, root), match[1]});
        }
    }
    return graph;
}

std::string folder_of(const std::string& file) {
    const size_t slash = file.find('/');
    return slash == std::string::npos ? "" : file.substr(0, slash);
}

// "cli parents shell|paper|…": each folder's line, 0 the top one.
std::map<std::string, int> lines_of(const std::string& layers) {
    std::map<std::string, int> line_of;
    std::stringstream lines(layers);
    std::string line;
    for (int number = 0; std::getline(lines, line, '|'); ++number) {
        std::stringstream folders(line);
        std::string folder;
        while (folders >> folder) line_of[folder] = number;
    }
    return line_of;
}

std::vector<std::string> direction_faults(const Graph& graph, const std::map<std::string, int>& line_of) {
    std::vector<std::string> faults;
    for (const Include& include : graph.includes) {
        const std::string from = folder_of(include.from), to = folder_of(include.to);
        if (from.empty() || from == to) continue;   // files beside the folders stand above them all
        const std::string where = graph.root_name + "/" + include.from + ":" + std::to_string(include.line);
        if (!line_of.count(from)) {
            faults.push_back(where + ": " + from + "/ stands on no line");
            continue;
        }
        const int to_line = to.empty() || !line_of.count(to) ? -1 : line_of.at(to);
        const int from_line = line_of.at(from);
        if (to_line < from_line)
            faults.push_back(where + ": \"" + include.written + "\" points upward, from " + from + "/ to " +
                             (to.empty() ? include.to : to + "/"));
        else if (to_line == from_line)
            faults.push_back(where + ": \"" + include.written + "\" points sideways, from " + from + "/ to " +
                             to + "/");
    }
    return faults;
}

// Depth first over the files; an include of a file still being walked closes a cycle.
struct CycleSearch {
    const Graph& graph;
    std::map<std::string, int> state;  // 0 not seen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> faults;

    void walk(const std::string& file) {
        state[file] = 1;
        path.push_back(file);
        for (const Include& include : graph.includes) {
            if (include.from != file) continue;
            if (state[include.to] == 1) {
                std::string cycle;
                for (auto at = std::find(path.begin(), path.end(), include.to); at != path.end(); ++at)
                    cycle += *at + " -> ";
                faults.push_back(graph.root_name + "/" + file + ":" + std::to_string(include.line) +
                                 ": closes a cycle " + cycle + include.to);
            } else if (state[include.to] == 0) {
                walk(include.to);
            }
        }
        path.pop_back();
        state[file] = 2;
    }
};

std::vector<std::string> cycle_faults(const Graph& graph) {
    CycleSearch search{graph, {}, {}, {}};
    for (const std::string& file : graph.files)
        if (search.state[file] == 0) search.walk(file);
    return search.faults;
}

std::vector<std::string> layer_faults(const Graph& graph, const std::string& layers) {
    std::vector<std::string> faults = direction_faults(graph, lines_of(layers));
    for (const std::string& fault : cycle_faults(graph)) faults.push_back(fault);
    return faults;
}

std::string listed(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
}

TEST(IncludeGraph, SourceTreeKeepsItsLayers) {
    const Graph graph = read_graph(ZIFFLOR_SOURCE_TREE);
    // Every file of the tree is read; most of them include another.
    ASSERT_GT(graph.files.size(), 100u);
    EXPECT_GT(graph.includes.size(), graph.files.size());
    EXPECT_EQ(listed(layer_faults(graph, ZIFFLOR_LAYER_LINES)), "");
}

// A small tree with one slip of each kind, each named at its line.
TEST(IncludeGraph, NamesEachOffendingLine) {
    const fs::path root = fs::temp_directory_path() / ("include_graph_" + std::to_string(getpid())) / "src";
    fs::remove_all(root.parent_path());
    const std::map<std::string, std::string> files = {
        {"main.cpp", "#include \"upper/u.h\"\n#include \"lower/w.h\"\n"},
        {"upper/u.h", "#pragma once\n#include \"left/l.h\"\n#include <vector>\n"},
        {"left/l.h", "// #include \"upper/u.h\" is only a comment\n#include \"right/r.h\"\n"},
        {"left/l.cpp", "#include \"l.h\"\n  #  include \"lower/w.h\"\n#include \"lower/absent.h\"\n"},
        {"right/r.h", "#pragma once\n"},
        {"lower/w.h", "#pragma once\n\n#include \"upper/u.h\"\n"},
        {"lower/x.h", "#include \"y.h\"\n"},
        {"lower/y.h", "#include \"lower/x.h\"\n"},
        {"lower/z.cpp", "#include \"../right/r.h\"\n#include \"../main.cpp\"\n"},
        {"stray/s.cpp", "#include \"lower/w.h\"\n"},
    };
    for (const auto& [name, text] : files) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    std::vector<std::string> faults = layer_faults(read_graph(root), "upper|left right|lower");
    fs::remove_all(root.parent_path());
    std::sort(faults.begin(), faults.end());
    const std::vector<std::string> expected = {
        "src/left/l.h:2: \"right/r.h\" points sideways, from left/ to right/",
        "src/lower/w.h:3: \"upper/u.h\" points upward, from lower/ to upper/",
        "src/lower/y.h:1: closes a cycle lower/x.h -> lower/y.h -> lower/x.h",
        "src/lower/z.cpp:1: \"../right/r.h\" points upward, from lower/ to right/",
        "src/lower/z.cpp:2: \"../main.cpp\" points upward, from lower/ to main.cpp",
        "src/stray/s.cpp:1: stray/ stands on no line",
    };
    EXPECT_EQ(listed(faults), listed(expected));
}

}  // namespace
