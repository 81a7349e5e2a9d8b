/*
 * Edits a line of UTF-8 text in response to selection, text and key events. m_text is stored in
 * bytes while m_caret counts code points, so each edit converts through ByteOffset. Text changes
 * go through Changed, which updates the label, then ShowState for placeholder and caret, then
 * PlaceCaret. OnSelect and OnDeselect switch m_focused, without which typing and keys are ignored.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

#include <algorithm>

namespace Engine {

namespace {

// UTF-8 continuation bytes have the top bits 10; counting the other bytes counts code points.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CodePointCount(const std::string& s) {
    return int(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// Byte offset of the code point with this index (the end for an index past it).
std::size_t ByteOffset(const std::string& s, int index) {
    std::size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i]))
            continue;
        // n counts the code points passed: in the bytes 61 C3 A9 62, index 2 gives offset 3.
        if (n++ == index)
            return i;
    }
    return s.size();
}

// Printable characters only, whole code points only, at most limit of them (limit < 0: any).
std::string Printable(const std::string& utf8, int limit) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t start = i++;
        while (i < utf8.size() && IsContinuation(utf8[i]))
            ++i;
        unsigned char lead = static_cast<unsigned char>(utf8[start]);
        // Drops control characters, line breaks and tabs among them, which keeps the text on one
        // line. Stray continuation bytes go too. What is dropped does not count towards the limit.
        if (lead < 0x20 || lead == 0x7F || IsContinuation(char(lead)))
            continue;
        if (limit >= 0 && count >= limit)
            break;
        out.append(utf8, start, i - start);
        ++count;
    }
    return out;
}

} // namespace

// Wrapping is turned off because PlaceCaret measures the text as a single line.
void InputField::SetTextComponent(Label* label) {
    m_textComponent = label;
    if (label) {
        label->SetRichText(false);
        label->SetWrapping(false);
    }
    Changed();
}

// Does not raise ValueChanged; only edits by typing or deleting do.
void InputField::SetText(std::string text) {
    m_text = Printable(text, characterLimit > 0 ? characterLimit : -1);
    m_caret = CodePointCount(m_text);
    Changed();
}

void InputField::Changed() {
    if (auto* label = m_textComponent.Get())
        label->SetText(m_text);
    ShowState();
}

void InputField::ShowState() {
    if (auto* p = placeholder.Get())
        p->SetEnabled(m_text.empty());
    // The caret object is made on first focus, so a field that is never edited has none.
    if (!m_caretImage && m_focused && GetObject()) {
        Object* caret = Object::Create("Caret", GetObject());
        auto* image = caret->AddComponent<Image>();
        // Keeps the caret from catching presses meant for the field.
        image->raycastTarget = false;
        m_caretImage = image;
    }
    if (auto* image = m_caretImage.Get()) {
        image->color = caretColor;
        image->GetObject()->SetActive(m_focused);
    }
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Image* image = m_caretImage.Get();
    Label* label = m_textComponent.Get();
    if (!image || !label || !m_focused)
        return;
    // The caret stands after the width of the text before it, where the label aligns it.
    RectTransform& labelRect = label->Transform();
    Rect r = labelRect.LocalRect();
    float before = label->MeasureWidth(m_text.substr(0, ByteOffset(m_text, m_caret)));
    float all = label->MeasureWidth(m_text);
    // Share of the free width left of the text. In a rectangle from -100, 200 wide, centred text
    // of width 80 starts at -40; with 30 before the caret, it stands at -10.
    float share = label->Alignment() == HorizontalAlignment::Left     ? 0
                  : label->Alignment() == HorizontalAlignment::Center ? 0.5f
                                                                      : 1;
    float height = std::min(r.height, label->FontSize() * 1.25f);
    Vector2 local{r.x + (r.width - all) * share + before, r.y + r.height / 2};
    Vector2 world = labelRect.LocalToWorld().Apply(local);
    RectTransform& t = image->Transform();
    // The centred pivot makes the position set below the middle of the caret.
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = {caretWidth, height};
    t.SetPosition(world);
}

// Only requests the selection; the editing itself starts in OnSelect.
void InputField::OnSubmit() {
    if (auto* events = EventSystem::Current(); events && IsInteractable())
        events->SetSelected(GetObject());
}

void InputField::OnSelect() {
    // Gives the selection back. m_focused is still false, so a following OnDeselect returns early
    // and raises no EndEdit.
    if (!IsInteractable()) {
        if (auto* events = EventSystem::Current())
            events->SetSelected(nullptr);
        return;
    }
    m_focused = true;
    m_caret = CodePointCount(m_text);
    if (auto* events = EventSystem::Current(); events && events->textInputSwitch)
        events->textInputSwitch(true);
    ShowState();
}

void InputField::OnDeselect() {
    if (!m_focused)
        return;
    // Cleared before any callback runs, so a nested call returns at once and EndEdit is raised
    // once per focus.
    m_focused = false;
    if (auto* events = EventSystem::Current(); events && events->textInputSwitch)
        events->textInputSwitch(false);
    ShowState();
    EndEdit.Raise(m_text);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!m_focused)
        return;
    // With limit 10 and 8 characters present, room is 2 and "abcd" inserts "ab".
    int room = characterLimit > 0 ? characterLimit - CodePointCount(m_text) : -1;
    if (room == 0)
        return;
    std::string insert = Printable(utf8, room);
    if (insert.empty())
        return;
    // The offset must be taken before m_caret moves past the inserted text.
    m_text.insert(ByteOffset(m_text, m_caret), insert);
    m_caret += CodePointCount(insert);
    Changed();
    // Raised after Changed, so handlers find label and caret already up to date.
    ValueChanged.Raise(m_text);
}

void InputField::OnKey(Key key) {
    if (!m_focused)
        return;
    int length = CodePointCount(m_text);
    switch (key) {
    case Key::Backspace:
    case Key::Delete: {
        // Index of the code point to remove. With length 3 and the caret at 3, Backspace removes
        // index 2 while Delete finds nothing; Backspace at 0 gives -1.
        int at = key == Key::Backspace ? m_caret - 1 : m_caret;
        if (at < 0 || at >= length)
            return;
        std::size_t from = ByteOffset(m_text, at), to = ByteOffset(m_text, at + 1);
        m_text.erase(from, to - from);
        m_caret = at;
        Changed();
        ValueChanged.Raise(m_text);
        return;
    }
    case Key::Left:
        m_caret = std::max(m_caret - 1, 0);
        break;
    case Key::Right:
        m_caret = std::min(m_caret + 1, length);
        break;
    case Key::Home:
        m_caret = 0;
        break;
    case Key::End:
        m_caret = length;
        break;
    case Key::Enter:
    case Key::Escape:
        // Goes through the event system when it has this field selected, so that its selection
        // does not outlive the editing; otherwise the field ends the editing itself.
        if (auto* events = EventSystem::Current(); events && events->Selected() == GetObject())
            events->SetSelected(nullptr);
        else
            OnDeselect();
        return;
    default:
        return;
    }
    // Only caret moves get here; the text is unchanged, so no event is raised.
    PlaceCaret();
}

// The label's rectangle, font or alignment can change without the field being told, so the caret
// is placed afresh here.
void InputField::LateUpdate() {
    Selectable::LateUpdate();
    PlaceCaret();
}

// A disabled field must not keep the focus, so editing ends here as it does on Enter.
void InputField::OnDisable() {
    Selectable::OnDisable();
    if (m_focused) {
        if (auto* events = EventSystem::Current(); events && events->Selected() == GetObject())
            events->SetSelected(nullptr);
        else
            OnDeselect();
    }
}

} // namespace Engine
