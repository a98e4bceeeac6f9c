/*
 * Checks a source tree's quoted includes against a layer table. Checker flattens the table into
 * folders with row numbers and reads every .h, .cpp and .hpp file under each folder into a graph
 * of resolved includes. It then checks each include edge for direction and searches the graph for
 * circles. Problems come out in that order: missing folders, layer breaches in file-name order,
 * then circles. The free function builds a fresh Checker on each call, so nothing carries over
 * between runs.
 */
#include "include_layers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace tolmar::tools {

const LayerTable& treeLayers()
{
    // Row 0 is the top layer. Entries may be sub-paths such as controls/signal, and a file belongs
    // to the longest listed prefix of its name.
    static const LayerTable layers{
        {"bench"},
        {"tests"},
        {"samples"},
        {"app"},
        {"designer"},
        {"mimic", "trends", "journal", "report"},
        {"emulator"},
        {"project"},
        {"controls/signal", "controls/contora", "controls/regctl"},
        {"platform"},
        {"model", "link", "controls/common"},
    };
    return layers;
}

namespace {

struct Folder {
    std::string name;
    int row = 0; // 0 is the top
};

struct Include {
    int line = 0;
    std::string file; // relative to root
};

std::string treeName(const fs::path& p, const fs::path& root)
{
    return p.lexically_relative(root).generic_string();
}

bool isSource(const fs::path& p)
{
    const auto ext = p.extension();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp";
}

class Checker {
public:
    // Normalising root lets treeName give the same relative names for walked files and for
    // resolved includes.
    Checker(const fs::path& root, const LayerTable& layers) : root_(root.lexically_normal())
    {
        for (std::size_t r = 0; r < layers.size(); ++r)
            for (const std::string& f : layers[r])
                folders_.push_back({f, static_cast<int>(r)});
        // The longest folder name wins (controls/common before controls).
        std::sort(folders_.begin(), folders_.end(),
                  [](const Folder& a, const Folder& b) { return a.name.size() > b.name.size(); });
    }

    std::vector<std::string> run()
    {
        // A file is read only from the folder that owns it, so a file under a nested listed folder
        // is read once.
        for (const Folder& f : folders_) {
            const fs::path dir = root_ / f.name;
            if (!fs::is_directory(dir)) {
                problems_.push_back(f.name + ": no such folder");
                continue;
            }
            for (const auto& e : fs::recursive_directory_iterator(dir))
                if (e.is_regular_file() && isSource(e.path()) && folderOf(treeName(e.path(), root_)) == &f)
                    read(e.path());
        }
        for (const auto& [file, includes] : graph_)
            for (const Include& inc : includes)
                checkLayer(file, inc);
        findCircles();
        return problems_;
    }

private:
    // Matches the name plus a slash, so mimic does not claim mimicry/x.h. Since folders_ is sorted
    // longest first, the first hit is the most specific folder. Returns null for files outside
    // every listed folder.
    const Folder* folderOf(const std::string& file) const
    {
        for (const Folder& f : folders_)
            if (file.compare(0, f.name.size() + 1, f.name + "/") == 0)
                return &f;
        return nullptr;
    }

    // Tries the including file's folder first, then root, so "cells.h" and "model/cells.h" both
    // work. A name found in neither place gives nullopt, and that include is dropped.
    std::optional<std::string> resolve(const fs::path& from, const std::string& name) const
    {
        for (const fs::path& base : {from.parent_path(), root_}) {
            const fs::path p = (base / name).lexically_normal();
            if (fs::is_regular_file(p))
                return treeName(p, root_);
        }
        return std::nullopt;
    }

    void read(const fs::path& path)
    {
        // Matches only quoted includes, with optional spaces before and after #; angle-bracket
        // includes never match.
        static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
        const std::string file = treeName(path, root_);
        // Creates the entry even for a file with no includes, so findCircles starts from every
        // read file.
        auto& includes = graph_[file];
        std::ifstream in(path);
        std::string line;
        std::smatch m;
        // n counts from 1, so reported line numbers match the file's own.
        for (int n = 1; std::getline(in, line); ++n)
            if (std::regex_search(line, m, includeLine))
                if (auto target = resolve(path, m[1].str()))
                    includes.push_back({n, *target});
    }

    void checkLayer(const std::string& file, const Include& inc)
    {
        // from is never null: graph keys come only from files read inside a listed folder.
        const Folder* from = folderOf(file);
        const Folder* to = folderOf(inc.file);
        // Includes outside the table and includes within one folder pass.
        if (!to || to == from)
            return;
        // A larger row is a lower layer, so an include downward passes. Equal rows (peers) and
        // smaller rows (above) are reported.
        if (to->row > from->row)
            return;
        problems_.push_back(file + ":" + std::to_string(inc.line) + ": includes " + inc.file + ", but " + from->name +
                            (to->row == from->row ? " and " + to->name + " are one layer"
                                                  : " lies below " + to->name));
    }

    // Depth-first over the files; a file met again while still open closes a circle.
    void findCircles()
    {
        enum class Mark { Open, Done };
        std::map<std::string, Mark> marks;
        std::vector<std::string> path;
        std::set<std::vector<std::string>> seen;
        // The lambda receives itself as self, because a lambda cannot name itself for recursion.
        const auto visit = [&](const auto& self, const std::string& file) -> void {
            marks[file] = Mark::Open;
            path.push_back(file);
            const auto it = graph_.find(file);
            if (it != graph_.end()) {
                for (const Include& inc : it->second) {
                    const auto m = marks.find(inc.file);
                    if (m == marks.end()) {
                        self(self, inc.file);
                    } else if (m->second == Mark::Open) {
                        // The still-open files from inc.file to the end of path form the circle.
                        // Rotating it to start at its smallest name gives one spelling per circle,
                        // so the set reports it once from whatever file it is entered. E.g. c.h ->
                        // a.h with path a,b,c gives a.h -> b.h -> c.h -> a.h.
                        std::vector<std::string> circle(std::find(path.begin(), path.end(), inc.file), path.end());
                        std::rotate(circle.begin(), std::min_element(circle.begin(), circle.end()), circle.end());
                        if (seen.insert(circle).second) {
                            std::string text = "include circle: ";
                            for (const std::string& f : circle)
                                text += f + " -> ";
                            problems_.push_back(text + circle.front());
                        }
                    }
                }
            }
            path.pop_back();
            marks[file] = Mark::Done;
        };
        // std::map iterates in name order, so the search and the order of problems are repeatable.
        for (const auto& entry : graph_)
            if (!marks.contains(entry.first))
                visit(visit, entry.first);
    }

    fs::path root_;
    std::vector<Folder> folders_;
    std::map<std::string, std::vector<Include>> graph_;
    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> includeLayerProblems(const fs::path& root, const LayerTable& layers)
{
    return Checker(root, layers).run();
}

} // namespace tolmar::tools
