// Resource generator: every file of the Resources folder is made by our own code.
#pragma once
#include <QByteArray>
#include <functional>
#include <string>

namespace ResGen {

struct Resource {
    std::string fileName;              // name inside the Resources folder
    std::string recipe;                // one line: what the file holds and how it is made
    std::function<QByteArray()> make;  // the whole content, deterministic
};

// Adds a resource to the generator's table (use a static Registrar per file).
void Register(Resource resource);

struct Registrar {
    explicit Registrar(Resource resource) { Register(std::move(resource)); }
};

}  // namespace ResGen
