#include "engine/content/ContentCheck.h"

#include <unordered_set>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentHooks.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Resources.h"
#include "engine/content/YamlReader.h"

namespace engine {

ContentReport ContentCheck::Run() {
    ContentReport report;
    std::unordered_set<std::string> seen;
    for (const std::string& file : Resources::List()) {
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".yaml") != 0) continue;
        if (ContentHooks::HasOwnFormat(file)) continue;
        ++report.filesChecked;
        std::string name = file.substr(0, file.size() - 5);
        ContentErrors::Collector collect;
        // Each file is compiled afresh, so its own mistakes are found even
        // when it was loaded (and cached) before; templates it extends come
        // through the cache, and their mistakes are reported once.
        ContentNode root;
        YamlError error;
        if (!YamlReader::ReadFile(Resources::PathOf(file), file, root, error))
            ContentErrors::Report(file, error.line, error.message);
        else
            (void)ContentLoader::FromYaml(root, name);
        for (const std::string& m : collect.Messages())
            if (seen.insert(m).second) report.messages.push_back(m);
    }
    return report;
}

}  // namespace engine
