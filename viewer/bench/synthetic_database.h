#pragma once
// A synthetic object database of the viewer's schema for the benchmark:
// objects with hidden coordinates, airfields and cities spread over the map.

#include <string>

namespace quorvel::viewer::bench {

struct SyntheticSize {
    int objects = 100000;
    int airfields = 600;
    int cities = 2000;
};

// Creates file (replacing it) from the schema in schemaFile, with the hidden
// columns encrypted with key. Rows are the same on every run.
void BuildSyntheticDatabase(const std::string& file, const std::string& schemaFile,
                            const std::string& key, SyntheticSize size);

}  // namespace quorvel::viewer::bench
