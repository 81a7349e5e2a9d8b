// SDL's audio in the page resumes the browser's audio context at the first touch or key (the
// browser's rule for sound) through these, which SDL's code names but does not pull in itself.
extraLibraryFuncs.push('$autoResumeAudioContext', '$dynCall');
