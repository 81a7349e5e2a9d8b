#pragma once
// Paints the badges of the word marks (WordMark.h) in the house style and registers them as
// inline sprites: a white disc with a dark rim and, inside, one of eight shapes, each told from
// the others by its outline alone (circle, square, triangle, diamond, star, plus, triangle
// pointing down, cross). The templates that show marks call it (again: the same pictures).
namespace Halvane::Quillory::WordMarkPictures {

void Register();

} // namespace Halvane::Quillory::WordMarkPictures
