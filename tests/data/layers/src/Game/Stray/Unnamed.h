#pragma once
// A folder the subject table does not name: the check must name it.
