#pragma once
// A tree database whose reads all answer one given text, as a server or a proxy in between may
// answer; it counts the reads and writes and accepts every write.
#include "Engine/Services/JsonTree/JsonTreeDatabase.h"

#include <string>

namespace TestSupport {

class ScriptedDatabase : public Engine::JsonTreeDatabase {
public:
    explicit ScriptedDatabase(std::string answer) : m_answer(std::move(answer)) {}
    Engine::AsyncOperation<Engine::DataSnapshot> Read(const Engine::TreeQuery&) override {
        ++reads;
        auto read = Engine::AsyncOperation<Engine::DataSnapshot>::Create();
        read.SetResult(Engine::DataSnapshot{m_answer});
        return read;
    }
    Engine::AsyncOperation<void> Write(const Engine::TreePath&, std::string) override {
        ++writes;
        auto write = Engine::AsyncOperation<void>::Create();
        write.SetResult();
        return write;
    }
    void DeclareIndex(const Engine::TreePath&, const std::string&) override {}
    int reads = 0, writes = 0;

private:
    std::string m_answer;
};

} // namespace TestSupport
