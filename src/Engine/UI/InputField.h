#pragma once
// A one-line text entry. A press on it takes the keyboard focus (and opens the system's text
// input); typed text is inserted at the caret up to the character limit (0: none); Backspace,
// Delete, Left, Right, Home and End edit and move. Enter, Escape or a press elsewhere ends the
// editing and raises EndEdit with the text. The placeholder shows while the text is empty; the
// caret is a steady bar shown while focused. Enter or Space with the keyboard focus on it starts
// the editing, as a press does.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Selectable.h"

#include <string>

namespace Engine {

class Graphic;
class Image;
class Label;

class InputField : public Selectable, public ISelectHandler, public ISubmitHandler {
public:
    Ref<Graphic> placeholder;
    int characterLimit = 0;            // in characters (code points)
    Color caretColor = Color::Black(); // screens give it their text colour
    float caretWidth = 4;
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EndEdit;

    Label* TextComponent() const { return m_textComponent.Get(); }
    // Shows the text literally (rich text off) in this label.
    void SetTextComponent(Label* label);
    const std::string& Text() const { return m_text; }
    // Sets the text (cut to the limit) and puts the caret at its end.
    void SetText(std::string text);
    bool IsFocused() const { return m_focused; }
    int CaretPosition() const { return m_caret; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(Key key) override;
    void OnSubmit() override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Changed();
    void ShowState();
    void PlaceCaret();

    Ref<Label> m_textComponent;
    Ref<Image> m_caretImage;
    std::string m_text;
    int m_caret = 0; // code points before the caret
    bool m_focused = false;
};

} // namespace Engine
