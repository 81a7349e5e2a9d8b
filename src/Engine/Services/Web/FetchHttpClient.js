// The browser's side of FetchHttpClient.cpp.
addToLibrary({
  // id → the AbortController of a running transfer (a plain object: library values are copied as
  // source text)
  $quilloryTransfers: {},
  // headers: "Name: value" lines. The body is read piece by piece, so that an answer larger than
  // maxBytes stops there; the answer goes to quillory_fetch_finish.
  quillory_fetch_start__deps: ['$quilloryTransfers', '$UTF8ToString', '$stringToNewUTF8', 'malloc', 'free'],
  quillory_fetch_start: (id, method, url, headers, body, bodyLength, timeoutMs, maxBytes) => {
    const controller = new AbortController();
    quilloryTransfers[id] = controller;
    const timer = setTimeout(() => controller.abort(), timeoutMs);
    const init = { method: UTF8ToString(method), headers: {}, signal: controller.signal };
    for (const line of UTF8ToString(headers).split('\n')) {
      const colon = line.indexOf(':');
      if (colon > 0) init.headers[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
    }
    if (bodyLength > 0) init.body = HEAPU8.slice(body, body + bodyLength);
    const fail = (message, status) => {
      clearTimeout(timer);
      delete quilloryTransfers[id];
      const text = stringToNewUTF8(message);
      _quillory_fetch_finish(id, status, 0, 0, text);
      _free(text);
    };
    fetch(UTF8ToString(url), init)
      .then(async (response) => {
        const reader = response.body.getReader();
        const parts = [];
        let length = 0;
        for (;;) {
          const { done, value } = await reader.read();
          if (done) break;
          length += value.length;
          if (length > maxBytes) {
            controller.abort();
            return fail(`the answer is larger than ${maxBytes} bytes`, 0);
          }
          parts.push(value);
        }
        clearTimeout(timer);
        delete quilloryTransfers[id];
        const bytes = _malloc(Math.max(length, 1));
        let at = bytes;
        for (const part of parts) {
          HEAPU8.set(part, at);
          at += part.length;
        }
        _quillory_fetch_finish(id, response.status, bytes, length, 0);
      })
      .catch((error) => fail(error.name == 'AbortError' ? 'timed out or cancelled' : String(error), 0));
  },
  quillory_fetch_abort__deps: ['$quilloryTransfers'],
  quillory_fetch_abort: (id) => {
    const controller = quilloryTransfers[id];
    if (controller) controller.abort();
  },
});
