/*
 * Describes the active objects of the loaded scenes as JSON and, given a path, keeps that
 * description in a file. A draw-phase hook calls WriteIfChanged, which limits the rate, asks
 * Describe for the text and replaces the file when the text differs from the last one written.
 * Describe walks one TreeDescription over the root objects; each object visited becomes a node in
 * one flat array, parents first. The walks also find the focused object's path, so it is read
 * after them.
 */
#include "Engine/UI/UiTreeWriter.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/UiTreeFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <typeinfo>

namespace Engine {

namespace {

using Json = nlohmann::json;
constexpr double k_minimumInterval = 0.1; // seconds between writes

// Writes a component's fields straight into its object's node. A name the node already has, such
// as path, is overwritten.
class JsonFields : public UiTreeFields {
public:
    explicit JsonFields(Json& node) : m_node(node) {}
    void Set(const std::string& name, const std::string& text) override { m_node[name] = text; }
    void Set(const std::string& name, double number) override { m_node[name] = number; }
    void Set(const std::string& name, bool flag) override { m_node[name] = flag; }
    void Set(const std::string& name, const std::vector<double>& numbers) override {
        Json array = Json::array();
        // Whole numbers are stored as integers, so 3 and 2.5 are dumped as 3 and 2.5, not 3.0 and
        // 2.5.
        for (double n : numbers)
            array.push_back(n == std::floor(n) ? Json(std::int64_t(n)) : Json(n));
        m_node[name] = array;
    }

private:
    Json& m_node;
};

// "Halvane::Quillory::LanguagePopup" → "LanguagePopup"; template arguments are kept whole.
std::string TypeName(const Component& component) {
    int status = 0;
    const char* mangled = typeid(component).name();
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Only a :: outside angle brackets moves the start. For A::Box with B::C as its template
    // argument, start stops at 3, just after A::.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

// Leaves out runs that an alpha tag makes fully transparent. Inline sprites add nothing, as their
// runs have empty text.
std::string VisibleText(const Label& label) {
    std::string text;
    for (const auto& run : RichText::Parse(label.Text()))
        if (!(run.alpha && *run.alpha <= 0))
            text += run.text;
    return text;
}

bool TakesPointer(const Object& object) {
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (dynamic_cast<const IPointerDownHandler*>(c.get()) ||
            dynamic_cast<const IPointerClickHandler*>(c.get()) ||
            dynamic_cast<const IBeginDragHandler*>(c.get()))
            return true;
        if (auto* graphic = dynamic_cast<const Graphic*>(c.get());
            graphic && graphic->raycastTarget)
            return true;
    }
    return false;
}

class TreeDescription {
public:
    TreeDescription(const UISystem& ui, float screenHeight, const Object* focused)
        : m_ui(ui), m_height(screenHeight), m_focused(focused) {}

    void Walk(const Object& object, const std::string& parentPath) {
        // Returning here drops the whole subtree, not just this object.
        if (!object.ActiveInHierarchy() || object.IsDestroyed())
            return;
        // Siblings with the same name share a path, so a path need not identify a single node.
        std::string path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
        Json node;
        node["path"] = path;
        Json components = Json::array();
        for (const auto& c : object.Components())
            if (!c->IsDestroyed())
                components.push_back(TypeName(*c));
        node["components"] = components;

        // The corners have y up, while the node's rect counts y down from the top of the screen:
        // with a height of 1920, a box at y 100 that is 50 tall gets 1920 - 150 = 1770. Touchable
        // takes the unflipped centre.
        const Rect bounds = Rect::Around(object.Transform().WorldCorners());
        auto whole = [](float v) { return std::lround(v); };
        node["rect"] = {whole(bounds.x), whole(m_height - bounds.Max().y), whole(bounds.width),
                        whole(bounds.height)};
        if (auto* label = object.GetComponent<Label>(); label && label->IsActiveAndEnabled())
            node["text"] = VisibleText(*label);
        node["touchable"] = Touchable(object, bounds.Center());
        if (&object == m_focused) {
            node["focused"] = true;
            m_focusPath = path;
        }
        // The fields refer to the local node, so they must be added before it is moved into the
        // list. Disabled components contribute too.
        JsonFields fields(node);
        for (const auto& c : object.Components())
            if (auto* extra = dynamic_cast<const IUiTreeFields*>(c.get());
                extra && !c->IsDestroyed())
                extra->AddUiTreeFields(fields);
        m_nodes.push_back(std::move(node));
        for (const auto& child : object.Children())
            Walk(*child, path);
    }

    Json Nodes() { return std::move(m_nodes); }
    const std::string& FocusPath() const { return m_focusPath; }

private:
    // A press at its middle reaches it now: it is what the pointer would hit there (or holds
    // it), no canvas group or popup scrim stops it, and a widget on it is interactable.
    bool Touchable(const Object& object, Vector2 centre) const {
        if (!TakesPointer(object))
            return false;
        UISystem::Hit hit = m_ui.Raycast(centre);
        if (!hit.graphic || hit.blocked)
            return false;
        const Object* hitObject = hit.graphic->GetObject();
        // A hit on a descendant counts, so a button covered by its own label is still touchable.
        if (hitObject != &object && !hitObject->IsChildOf(&object))
            return false;
        if (auto* selectable = object.GetComponent<Selectable>())
            return selectable->IsInteractable();
        return true;
    }

    const UISystem& m_ui;
    float m_height;
    const Object* m_focused;
    std::string m_focusPath;
    Json m_nodes = Json::array();
};

} // namespace

UiTreeWriter::UiTreeWriter(Runtime& runtime, UISystem& ui, std::string path)
    : m_runtime(runtime), m_ui(ui), m_path(std::move(path)) {
    // With an empty path no hook is added, but Describe can still be called. The hook captures
    // this, so the destructor must remove it while the runtime still exists.
    if (!m_path.empty())
        m_hook = runtime.AddFrameHook(FramePhase::Draw, [this] { WriteIfChanged(); });
}

UiTreeWriter::~UiTreeWriter() {
    if (!m_path.empty())
        m_runtime.RemoveFrameHook(m_hook);
}

std::string UiTreeWriter::Describe() const {
    Vector2 screen = m_runtime.ScreenSize();
    const KeyboardFocus* keyboard =
        EventSystem::Current() ? &EventSystem::Current()->Keyboard() : nullptr;
    TreeDescription tree(m_ui, screen.y, keyboard ? keyboard->Focused() : nullptr);
    for (Scene* scene : m_runtime.Scenes().LoadedScenes())
        for (Object* top : scene->RootObjects())
            tree.Walk(*top, "");
    Json description;
    description["window"] = {std::lround(screen.x), std::lround(screen.y)};
    description["nodes"] = tree.Nodes();
    // The widget with the keyboard focus, and whether the focus is drawn.
    description["focus"] = tree.FocusPath().empty() ? Json() : Json(tree.FocusPath());
    description["focusShown"] = keyboard && keyboard->RingShown();
    // Json keeps its keys sorted, so equal trees give equal text, which the comparison in
    // WriteIfChanged relies on.
    return description.dump();
}

void UiTreeWriter::WriteIfChanged() {
    // The interval counts from the last successful write. Finding no change does not restart it,
    // so once it has passed the tree is described each frame until it differs.
    if (m_lastWriteTime >= 0 && Time::unscaledTime - m_lastWriteTime < k_minimumInterval)
        return;
    std::string description = Describe();
    if (description == m_lastWritten)
        return;
    // The frame number is added after the comparison; in the compared text it would make each
    // frame look changed.
    Json file = Json::parse(description);
    file["frame"] = Time::frameCount;
    // Written beside the target and renamed over it, so that a reader does not meet a half-written
    // file. The inner block closes the stream before the rename.
    std::string temporary = m_path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << file.dump();
        if (!out) {
            Log::Warning("ui tree: cannot write " + temporary);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, m_path, error);
    if (error) {
        Log::Warning("ui tree: cannot replace " + m_path + ": " + error.message());
        return;
    }
    // Recorded only once the rename has succeeded, so after a reported failure the next frame
    // tries again.
    m_lastWritten = std::move(description);
    m_lastWriteTime = Time::unscaledTime;
}

} // namespace Engine
