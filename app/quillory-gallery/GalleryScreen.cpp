#include "GalleryScreen.h"

#include "GalleryBoard.h"
#include "GalleryKit.h"
#include "GalleryLeaderboard.h"

#include "Engine/Backends/WindowBackend.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/VerticalGradient.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <set>

namespace Quillory::Gallery {

using namespace Engine;

namespace {

constexpr float k_width = 1080, k_height = 1920, k_margin = 48;

std::string Hex(Color c) {
    auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", channel(c.r), channel(c.g),
                  channel(c.b), channel(c.a));
    return buffer;
}

// A colour moved 30 % of the way to black, as found words are written.
Color Darkened(Color c) {
    return Color::Lerp(c, Color::Black(), 0.3f);
}

// The quotation with its answer words: hidden ones show their first letter and keep the rest of
// their width transparent over an underline; found ones show whole in their colour.
class Quotation {
public:
    explicit Quotation(Label* label) : m_label(label) {}

    void Found(const std::string& word, Color color) {
        m_found[word] = color;
        Show();
    }

    void Show() {
        const char* parts[] = {"Love is ",
                               "PATIENT",
                               " and is ",
                               "KIND",
                               "; love doesn't envy. Love doesn't brag, is not ",
                               "PROUD",
                               "."};
        const std::map<std::string, std::string> written = {
            {"PATIENT", "patient"}, {"KIND", "kind"}, {"PROUD", "proud"}};
        std::string text;
        for (const char* part : parts) {
            auto it = written.find(part);
            if (it == written.end()) {
                text += part;
                continue;
            }
            const std::string& w = it->second;
            std::string underline =
                "<u color=#" + Hex(Palette::SecondaryText.WithAlpha(0.55f)) + ">";
            if (auto found = m_found.find(part); found != m_found.end()) {
                text += "<b><color=#" + Hex(Darkened(found->second)) + ">" + underline + w +
                        "</u></color></b>";
            } else {
                text += "<b><color=#" + Hex(Darkened(Color::White())) + ">" + underline +
                        "<color=#" + Hex(Palette::PrimaryText) + ">" + w.substr(0, 1) +
                        "</color><alpha=#00>" + w.substr(1) + "<alpha=#FF></u></color></b>";
            }
        }
        if (auto* label = m_label.Get())
            label->SetText(text);
    }

private:
    Ref<Label> m_label;
    std::map<std::string, Color> m_found;
};

// The house icon of the home button, from shapes.
void HomeIcon(Object* face, float size) {
    Vector2 c{size / 2, size / 2};
    Object* roof = Centered(face, "Roof", {c.x, c.y - 6}, {40, 40});
    Shape(roof, Palette::PrimaryText, 6)->raycastTarget = false;
    roof->Transform().localRotation = 45;
    Object* body = Centered(face, "Body", {c.x, c.y + 12}, {40, 32});
    Shape(body, Palette::PrimaryText, 6)->raycastTarget = false;
    Object* door = Centered(face, "Door", {c.x, c.y + 18}, {12, 20});
    Shape(door, Color::White(), 4)->raycastTarget = false;
}

// A gear: round teeth around a ring with a hole.
void GearIcon(Object* face, float size) {
    Vector2 c{size / 2, size / 2};
    for (int k = 0; k < 8; ++k) {
        float angle = k * std::numbers::pi_v<float> / 4;
        Object* tooth = Centered(
            face, "Tooth", {c.x + 22 * std::cos(angle), c.y + 22 * std::sin(angle)}, {18, 18});
        Shape(tooth, Palette::PrimaryText, 9)->raycastTarget = false;
    }
    Object* ring = Centered(face, "Ring", c, {46, 46});
    Shape(ring, Palette::PrimaryText, 23)->raycastTarget = false;
    Object* hole = Centered(face, "Hole", c, {18, 18});
    Shape(hole, Color::White(), 9)->raycastTarget = false;
}

// The coin counter: a white pill with a coin and the amount.
Label* CoinBar(Object* parent, Rect rect) {
    Object* bar = Box(parent, "Coin Bar", rect);
    Shape(bar, Palette::Card, rect.height / 2)->raycastTarget = false;
    Coin(bar, {rect.height / 2 + 4, rect.height / 2}, rect.height - 24);
    return Text(bar, "Amount", {rect.height + 8, 0, rect.width - rect.height - 32, rect.height},
                "1,250", Face::Title, 52, Palette::PrimaryText, HorizontalAlignment::Right);
}

void HintButton(Object* parent, Vector2 centre, const std::string& price, Color color,
                const std::function<void(Object* face)>& icon, Label* coins) {
    Button* button = nullptr;
    Object* face = RoundButton(parent, "Hint", centre, 136, color, Darkened(color), &button);
    icon(face);
    Object* chip = Centered(parent, "Price", {centre.x, centre.y + 72}, {112, 48});
    Shape(chip, Color::White(), 24)->raycastTarget = false;
    Coin(chip, {26, 24}, 32);
    Text(chip, "Price", {44, 0, 58, 48}, price, Face::Title, 32, Palette::PrimaryText,
         HorizontalAlignment::Left);
    Ref<Label> amount(coins);
    int cost = std::stoi(price);
    button->Clicked.Add([amount, cost] {
        if (!amount)
            return;
        std::string digits;
        for (char c : amount->Text())
            if (c != ',')
                digits += c;
        amount->SetText(WithThousands(std::max(std::stoi(digits) - cost, 0)));
    });
}

void Bars(Object* face, const std::vector<Rect>& bars) {
    for (const Rect& r : bars)
        Shape(Box(face, "Bar", r), Color::White(), r.height / 2)->raycastTarget = false;
}

void BuildHints(Object* column, float top, Label* coins) {
    float y = top + 68;
    float step = (k_width - 2 * k_margin) / 4;
    auto letter = [](const char* text) {
        return [text](Object* face) {
            Text(face, "Icon", {0, 0, 136, 136}, text, Face::Title, 64, Color::White());
        };
    };
    HintButton(column, {k_margin + step * 0.5f, y}, "50", Palette::Primary, letter("A"), coins);
    HintButton(column, {k_margin + step * 1.5f, y}, "120", Palette::Words[6], letter("Ab"), coins);
    HintButton(
        column, {k_margin + step * 2.5f, y}, "80", Palette::Secondary,
        [](Object* face) {
            Bars(face, {{30, 42, 64, 14}, {42, 62, 64, 14}, {30, 82, 48, 14}});
        },
        coins);
    HintButton(
        column, {k_margin + step * 3.5f, y}, "100", Palette::Words[8],
        [](Object* face) {
            Object* ring = Centered(face, "Ring", {68, 68}, {64, 64});
            Shape(ring, Color::White(), 32)->raycastTarget = false;
            Object* hole = Centered(ring, "Hole", {32, 32}, {36, 36});
            Shape(hole, Palette::Words[8], 18)->raycastTarget = false;
            Object* gap = Centered(face, "Gap", {92, 52}, {26, 26});
            Shape(gap, Palette::Words[8], 4)->raycastTarget = false;
            Object* head = Centered(face, "Arrow", {96, 58}, {22, 22});
            Shape(head, Color::White(), 3)->raycastTarget = false;
            head->Transform().localRotation = 45;
        },
        coins);
}

void BuildSettings(Object* column, Rect rect) {
    Object* card = Card(column, "Settings", rect);
    float inner = rect.width - 2 * 36;

    // Name field.
    Object* field = Box(card, "Name Field", {36, 36, inner, 100});
    Shape(field, Color::FromHex(0xF3F4F8), 28);
    auto* input = field->AddComponent<InputField>();
    input->characterLimit = 16;
    auto* placeholder =
        Text(field, "Placeholder", {32, 0, inner - 64, 100}, "Your name", Face::Body, 42,
             Palette::SecondaryText.WithAlpha(0.7f), HorizontalAlignment::Left);
    auto* text = Text(field, "Text", {32, 0, inner - 64, 100}, "", Face::BodyBold, 42,
                      Palette::PrimaryText, HorizontalAlignment::Left);
    input->placeholder = placeholder;
    input->SetTextComponent(text);
    input->SetText("");

    // Switches with their names, side by side.
    const char* names[] = {"Sound", "Music", "Verses"};
    bool states[] = {true, false, true};
    float slot = inner / 3;
    for (int i = 0; i < 3; ++i) {
        float x = 36 + slot * i;
        Text(card, names[i], {x, 172, slot - 160, 64}, names[i], Face::BodyBold, 38,
             Palette::PrimaryText, HorizontalAlignment::Left);
        Switch(card, std::string(names[i]) + " Switch", {x + slot - 98, 204}, states[i]);
    }

    // Pill buttons in a row.
    Object* row = Box(card, "Buttons", {36, 272, inner, 112});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(24);
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    PillButton(row, "Play", {0, 0, 360, 112}, "Play", Palette::Primary, Palette::PrimaryEdge);
    PillButton(row, "Receive", {0, 0, 250, 112}, "Receive", Palette::Secondary,
               Palette::SecondaryEdge);
    Disable(PillButton(row, "Locked", {0, 0, 230, 112}, "Locked", Palette::Disabled,
                       Palette::Disabled));
}

} // namespace

void BuildGalleryScreen() {
    Object* canvasObject = Object::Create("Gallery");
    canvasObject->AddComponent<Canvas>();

    Object* background = Object::Create("Background", canvasObject);
    background->Transform().Stretch();
    auto* sky = background->AddComponent<Image>();
    sky->raycastTarget = false;
    background->AddComponent<VerticalGradient>()->SetColors(Palette::BackgroundTop,
                                                            Palette::BackgroundBottom);

    // The reference-sized column, centred: taller phones and wider tablets get more sky.
    Object* column = Object::Create("Column", canvasObject);
    column->Transform().sizeDelta = {k_width, k_height};

    // Top bar: home, coins, settings.
    Object* home = RoundButton(column, "Home", {k_margin + 54, 102}, 108, Color::White(),
                               Color::FromHex(0xE9D6C4));
    HomeIcon(home, 108);
    Label* coins = CoinBar(column, {k_width / 2 - 160, 58, 320, 88});
    Object* settings = RoundButton(column, "Settings", {k_width - k_margin - 54, 102}, 108,
                                   Color::White(), Color::FromHex(0xE9D6C4));
    GearIcon(settings, 108);

    // Quotation card.
    Rect quoteRect{k_margin, 192, k_width - 2 * k_margin, 320};
    Object* quoteCard = Card(column, "Quotation", quoteRect);
    auto* quoteText =
        Text(quoteCard, "Verse", {48, 36, quoteRect.width - 96, 196}, "", Face::Body, 50,
             Palette::PrimaryText, HorizontalAlignment::Center, VerticalAlignment::Middle);
    quoteText->SetLineSpacing(1.1f);
    Text(quoteCard, "Reference", {48, 244, quoteRect.width - 96, 48}, "1 Corinthians 13:4",
         Face::Body, 34, Palette::SecondaryText);
    auto quotation = std::make_shared<Quotation>(quoteText);
    quotation->Found("KIND", Palette::Words[3]);

    // Board and leaderboard side by side.
    int nextColor = 6;
    BuildBoard(column, {k_margin, 572, 600, 600},
               [quotation, nextColor](const std::string& word) mutable {
                   quotation->Found(word, Palette::Words[nextColor++ % 12]);
               });
    BuildLeaderboard(column, {k_margin + 600 + 36, 572, k_width - 2 * k_margin - 636, 600});

    BuildHints(column, 1224, coins);
    BuildSettings(column, {k_margin, 1452, k_width - 2 * k_margin, 420});
}

int RunGalleryWindow(const char* title, const char* program) {
    Runtime runtime;
    WindowBackend window({title, 540, 960});
    if (!window.IsOpen()) {
        std::fprintf(stderr, "%s: %s\n", program, window.Error().c_str());
        return 1;
    }
    UISystem ui(runtime, &window);
    BuildGalleryScreen();
    return window.Run(runtime);
}

} // namespace Quillory::Gallery
