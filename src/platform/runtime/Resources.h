#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/Template.h"

// The templates a build ships as resources, found by path ("Folder/Name") at run time.
class Resources {
public:
    void Register(std::string path, Template source);
    // Empty when nothing is registered at path.
    Template Find(std::string_view path) const;

    // The template at path on the current runtime; an empty one, with one error line, when none.
    static Template Load(std::string_view path);

private:
    std::map<std::string, Template, std::less<>> templates_;
};
