#pragma once
// The base of every save record: the logical key it is stored under.
#include <string>

namespace Halvane::Quillory {

class SaveDataBase {
public:
    explicit SaveDataBase(std::string saveFileId) : SaveFileID(std::move(saveFileId)) {}
    virtual ~SaveDataBase() = default;

    // Set by the constructor and, after every load, to the key the record was loaded under.
    std::string SaveFileID;
};

} // namespace Halvane::Quillory
