/*
 * Opens a share through the page's script and routes the later answer back to the right callback.
 * Share files the callback under a new id, the script returns that id through
 * quillory_share_finished, and Finish calls the callback at most once.
 */
#include "Engine/Services/Web/BrowserShareSheet.h"

#include <emscripten.h>

namespace Engine {

std::unique_ptr<ShareSheet> ShareSheet::CreateDefault() {
    return std::make_unique<BrowserShareSheet>();
}

extern "C" {
// BrowserFiles.js
void quillory_share(int id, const char* text, const std::uint8_t* bytes, int length,
                    const char* name);
}

namespace {

// Waiting shares by id; the callbacks outlive the sheet that opened them, as the page's do.
std::map<int, std::function<void(const ShareSheet::Result&)>> s_waiting;
int s_nextId = 1;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void quillory_share_finished(int id, int how) {
    BrowserShareSheet::Finish(id, how);
}

void BrowserShareSheet::Share(const std::string& text, const std::vector<std::uint8_t>& png,
                              const std::string& fileName,
                              std::function<void(const Result&)> done) {
    int id = s_nextId++;
    // Filed before the script is called, so that an answer finds its callback however early it
    // comes.
    s_waiting[id] = std::move(done);
    quillory_share(id, text.c_str(), png.data(), int(png.size()), fileName.c_str());
}

void BrowserShareSheet::Finish(int id, int how) {
    auto found = s_waiting.find(id);
    if (found == s_waiting.end())
        return;
    // Moved out and erased first, because the callback may open another share and so change the
    // map. A repeated or unknown id is ignored above.
    auto done = std::move(found->second);
    s_waiting.erase(found);
    // 0 gives "Cancelled", 1 gives "Completed" with no app, and 2 gives "Completed" with
    // "download" as the app.
    if (done)
        done({how == 0 ? "Cancelled" : "Completed", how == 2 ? "download" : ""});
}

} // namespace Engine
