// The browser's side of BrowserDeviceInfo.cpp. Texts are returned in memory the caller frees.
addToLibrary({
  quillory_browser_online: () => (navigator.onLine ? 1 : 0),
  quillory_browser_pixel_ratio: () => window.devicePixelRatio || 1,
  quillory_browser_language__deps: ['$stringToNewUTF8'],
  quillory_browser_language: () => stringToNewUTF8((navigator.languages && navigator.languages[0]) || navigator.language || ''),
  quillory_browser_agent__deps: ['$stringToNewUTF8'],
  quillory_browser_agent: () => stringToNewUTF8(navigator.userAgent || ''),
});
