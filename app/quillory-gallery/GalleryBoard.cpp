/*
 * Shows a playable letter board on a card, with one word already found and a second drag under
 * way. BuildBoard creates the objects, lays out the grid and then drives the component through the
 * same Found and Drag calls that play uses. While dragging, the pointer is snapped to a straight
 * run of cells, which a capsule and a pill display; on release the run's letters are compared with
 * the answers. Cells are addressed by row and column throughout, and a run is a start cell, a step
 * and a count.
 */
#include "GalleryBoard.h"

#include "Scenes/Kit/Kit.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/LayoutSystem.h"

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace Quillory::Gallery {

using namespace Engine;
using namespace Halvane::Quillory;

namespace {

constexpr int k_size = 8;
// Rows from the top. LOVE, KIND (diagonal), PROUD (down the last column), PATIENT.
constexpr const char* k_rows[k_size] = {"SLOVEHMP", "WKBCAYFR", "TGIMLEBO", "HRSNOWAU",
                                        "EMBCDTLD", "FAWHRYSE", "PATIENTG", "LOYBMHCS"};
// Words must be spelled as they read along the drag: LOVE dragged from E to L gives EVOL and is
// not accepted.
const std::vector<std::string> k_answers = {"PATIENT", "PROUD", "KIND", "LOVE"};

// The rect gives the cell's place for hit tests and capsules; the label is kept so its colour can
// change.
struct Cell {
    Ref<RectTransform> rect;
    Ref<Label> letter;
};

// Puts a capsule under the centres of two cells (world points).
void PlaceCapsule(RectTransform& line, Vector2 from, Vector2 to, float width) {
    // The cell centres are world points but size and rotation are set relative to the parent, so
    // the parent's scale and rotation are taken out. With no parent they count as 1 and 0.
    RectTransform* parent = line.ParentTransform();
    float parentScale = parent ? parent->WorldScale().x : 1;
    float parentRotation = parent ? parent->WorldRotation() : 0;
    Vector2 d = to - from;
    float length = d.Length() / (parentScale > 0 ? parentScale : 1);
    line.anchorMin = line.anchorMax = line.pivot = {0.5f, 0.5f};
    // The extra width carries the capsule half a width past each end centre. Centres 200 apart
    // under a scale of 0.5 give a length of 400, and a width of 60 makes it 460. A single cell has
    // length 0 and becomes a square of the width.
    line.sizeDelta = {length + width, width};
    line.localRotation = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float> - parentRotation;
    line.SetPosition((from + to) / 2);
}

// Keeps the state of the board between pointer events. Drag records the current run in
// m_selection, OnEndDrag judges it, and Found adds accepted runs to m_covered so that later colour
// resets leave them white.
class BoardDemo : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    // Index is row * 8 + column, so all 64 must be added in that order before Mark, Drag or a
    // pointer event uses them.
    std::vector<Cell> cells; // row by row
    Ref<Object> lines;
    Ref<Object> dragLine;
    Ref<Object> pill;
    Ref<Label> pillText;
    std::function<void(const std::string&)> onFound;
    float cellWidth = 60;
    // Index of the next found word's colour, raised with each find and wrapped at 12 when used.
    int nextColor = 0;

    Vector2 CellPosition(int row, int column) const {
        return cells[row * k_size + column].rect->Position();
    }

    // Capsule and white letters over a run of cells.
    void Mark(int row, int column, int dr, int dc, int count, Color color, Object* line) {
        line->SetActive(true);
        line->GetComponent<Image>()->color = color.WithAlpha(0.85f);
        // A run of count cells ends count - 1 steps from its start: KIND from (1, 1) with step (1,
        // 1) and count 4 ends at (4, 4). The whole run must lie on the board, as the indices are
        // not checked.
        PlaceCapsule(line->Transform(), CellPosition(row, column),
                     CellPosition(row + dr * (count - 1), column + dc * (count - 1)), cellWidth);
        for (int k = 0; k < count; ++k)
            cells[(row + dr * k) * k_size + column + dc * k].letter->color = Color::White();
    }

    // Gives the word a capsule of its own that stays, unlike the one drag line that is moved
    // about. It does not touch m_found, so the caller has to record the word too.
    void Found(int row, int column, int dr, int dc, int count, Color color) {
        Object* line = Object::Create("Found", lines.Get());
        Kit::Shape(line, color, 40)->raycastTarget = false;
        Mark(row, column, dr, dc, count, color, line);
        m_covered.push_back({row, column, dr, dc, count});
    }

    void Drag(int row, int column, int dr, int dc, int count) {
        Color color = Style::WordColors[5];
        // Clears the letters whitened by the previous drag step first; otherwise a run that
        // shrinks or turns would leave white letters behind.
        ResetLetters();
        Mark(row, column, dr, dc, count, color, dragLine.Get());
        std::string letters;
        for (int k = 0; k < count; ++k)
            letters += k_rows[row + dr * k][column + dc * k];
        pill->SetActive(true);
        pill->GetComponent<Image>()->color = color;
        pillText->SetText(letters);
        m_selection = {row, column, dr, dc, count};
    }

    void OnBeginDrag(PointerEventData& data) override {
        // The cell nearest to where the pointer went down: world positions of cells and
        // pointer positions are both screen pixels.
        float best = 1e30f;
        // The strict comparison keeps the first cell in row order when two are equally near. There
        // is no distance limit, so a press in the card's margin still picks a cell.
        for (int r = 0; r < k_size; ++r)
            for (int c = 0; c < k_size; ++c)
                if (float d = Vector2::Distance(CellPosition(r, c), data.pressPosition); d < best) {
                    best = d;
                    m_start = {r, c};
                }
        Drag(m_start.first, m_start.second, 0, 0, 1);
    }

    void OnDrag(PointerEventData& data) override {
        Vector2 from = CellPosition(m_start.first, m_start.second);
        Vector2 v = data.position - from;
        // The distance between neighbouring centres, measured on screen so that it follows the
        // board's scale. A pitch of 0 would make the division below meaningless.
        float pitch = Vector2::Distance(CellPosition(0, 0), CellPosition(0, 1));
        if (pitch <= 0)
            return;
        // Snap to the nearest of the eight directions (screen y up, rows run down).
        int octant = int(std::lround(std::atan2(v.y, v.x) / (std::numbers::pi_v<float> / 4)));
        // Rounding turns the 0.707 of a diagonal into 1. A pointer to the lower right has an angle
        // near -45 degrees, so octant is -1, dc is 1 and dr, negated, is 1 too: one row down, one
        // column right.
        int dc = int(std::lround(std::cos(octant * std::numbers::pi_v<float> / 4)));
        int dr = -int(std::lround(std::sin(octant * std::numbers::pi_v<float> / 4)));
        // Diagonal neighbours lie 1.41 pitches apart. With a pitch of 70 a step is about 99, so a
        // pull of 190 rounds to 2 steps and count is 3.
        float step = pitch * ((dr != 0 && dc != 0) ? std::numbers::sqrt2_v<float> : 1);
        int count = 1 + int(std::lround(v.Length() / step));
        // Shortens a run that leaves the board until its last cell is inside. It stops at the
        // start cell at the latest, so count is never below 1.
        while (count > 1 &&
               !Inside(m_start.first + dr * (count - 1), m_start.second + dc * (count - 1)))
            --count;
        Drag(m_start.first, m_start.second, dr, dc, count);
    }

    void OnEndDrag(PointerEventData&) override {
        auto [row, column, dr, dc, count] = m_selection;
        std::string word;
        for (int k = 0; k < count; ++k)
            word += k_rows[row + dr * k][column + dc * k];
        dragLine->SetActive(false);
        pill->SetActive(false);
        // Must come before Found, which whitens its letters again; a rejected run simply returns
        // to the plain colour, except where it crosses found words.
        ResetLetters();
        for (const auto& answer : k_answers)
            if (word == answer && !m_found.contains(word)) {
                // Recorded before the callback, so a second drag over the same word neither adds
                // another capsule nor reports it again.
                m_found.insert(word);
                Found(row, column, dr, dc, count, Style::WordColors[nextColor++ % 12]);
                if (onFound)
                    onFound(word);
            }
    }

    // Marks a word as found without a capsule or a callback, for words that are set up in advance.
    void Remember(const std::string& word) { m_found.insert(word); }

private:
    struct Run {
        int row, column, dr, dc, count;
    };
    static bool Inside(int r, int c) { return r >= 0 && c >= 0 && r < k_size && c < k_size; }

    void ResetLetters() {
        for (auto& cell : cells)
            cell.letter->color = Style::Palette::PrimaryText;
        // Found runs are painted after the plain colour, so a letter shared by several words stays
        // white.
        for (const Run& run : m_covered)
            for (int k = 0; k < run.count; ++k)
                cells[(run.row + run.dr * k) * k_size + run.column + run.dc * k].letter->color =
                    Color::White();
    }

    std::pair<int, int> m_start{0, 0};
    // Starts as a single cell, so reading it before any drag stays on the board.
    Run m_selection{0, 0, 0, 0, 1};
    std::vector<Run> m_covered;
    std::set<std::string> m_found;
};

} // namespace

void BuildBoard(Object* parent, Rect rect, std::function<void(const std::string&)> onFound) {
    Object* card = Kit::Card(parent, "Board", Place::Rect(rect));
    auto* demo = card->AddComponent<BoardDemo>();
    demo->onFound = std::move(onFound);

    Object* lines = Kit::Node(card, "Lines", Place::Rect(0, 0, rect.width, rect.height));
    demo->lines = lines;
    Object* drag = Object::Create("Drag Line", lines);
    Kit::Shape(drag, Style::WordColors[5], 40)->raycastTarget = false;
    demo->dragLine = drag;

    constexpr float padding = 24, spacing = 8;
    // Only the width sets the cell size: 600 leaves 600 - 48 - 56 = 496 for eight cells, 62 each.
    float cell = (rect.width - 2 * padding - spacing * (k_size - 1)) / k_size;
    demo->cellWidth = cell;
    Object* grid = Kit::Node(card, "Grid", Place::Rect(0, 0, rect.width, rect.height));
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetPadding({padding, padding, padding, padding});
    layout->SetCellSize({cell, cell});
    layout->SetSpacing({spacing, spacing});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, k_size);
    // Rows outside, columns inside: this order fills cells as CellPosition indexes them and
    // matches the grid's fixed column count.
    for (int r = 0; r < k_size; ++r)
        for (int c = 0; c < k_size; ++c) {
            Object* cellObject = Object::Create("Cell", grid);
            auto* letter = cellObject->AddComponent<Label>();
            letter->SetFont(Font::Get("Quicksand"));
            letter->SetBold(true);
            letter->SetFontSize(cell * 0.62f);
            letter->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
            letter->color = Style::Palette::PrimaryText;
            letter->raycastTarget = false;
            letter->SetText(std::string(1, k_rows[r][c]));
            demo->cells.push_back({&cellObject->Transform(), letter});
        }
    // Found and Drag below read cell positions at once, so the layout has to run now rather than
    // later.
    LayoutSystem::ForceRebuild(grid->Transform());

    // The selected-letters pill floats over the board's top edge.
    Object* pill = Kit::Node(parent, "Selected Letters",
                             Place::Centred(rect.x + rect.width / 2, rect.y, 220, 76));
    Kit::Shape(pill, Style::WordColors[5], 38)->raycastTarget = false;
    demo->pill = pill;
    demo->pillText = Kit::Text(pill, "Letters", Place::Rect(0, 0, 220, 76), "", Style::Face::Title,
                               44, Color::White());

    demo->Found(1, 1, 1, 1, 4, Style::WordColors[3]); // KIND, found
    // Without this, dragging over KIND would count as a new find. onFound is not called for it.
    demo->Remember("KIND");
    demo->nextColor = 6;
    // Needs the pill, its text and the drag line assigned above. The capsule and pill stay up
    // until a later drag replaces or ends them.
    demo->Drag(6, 0, 0, 1, 3); // PAT…, a drag in progress
}

} // namespace Quillory::Gallery
