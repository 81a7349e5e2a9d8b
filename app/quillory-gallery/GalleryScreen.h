#pragma once
// One finished-looking screen that shows every widget of the engine in the game's style: the
// top bar with the coin counter, a quotation card in rich text, the letter board, a recycled
// leaderboard list, round hint buttons with price chips, switches, a name field and pill
// buttons. Shared by the gallery tool and, until the game exists, the quillory app.
namespace Quillory::Gallery {

// Builds the screen into the active scene (one canvas).
void BuildGalleryScreen();

// Shows the screen in a window until it is closed; the exit code (1, with one line on the
// error stream naming the program, when no window can be opened).
int RunGalleryWindow(const char* title, const char* program);

} // namespace Quillory::Gallery
