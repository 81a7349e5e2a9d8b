// Pictures handed out of the page: the share sheet of the system (navigator.share, where the
// browser has it and may share files) or, else, a download. The answer goes to
// quillory_share_finished: 1 shared, 0 cancelled, 2 downloaded instead.
addToLibrary({
  $quilloryDownload: (bytes, name, type) => {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  },
  quillory_download_file__deps: ['$quilloryDownload', '$UTF8ToString'],
  quillory_download_file: (bytes, length, name, type) => {
    quilloryDownload(HEAPU8.slice(bytes, bytes + length), UTF8ToString(name), UTF8ToString(type));
  },
  quillory_share__deps: ['$quilloryDownload', '$UTF8ToString'],
  quillory_share: (id, text, bytes, length, name) => {
    const message = UTF8ToString(text);
    const fileName = UTF8ToString(name);
    const picture = HEAPU8.slice(bytes, bytes + length);
    const finish = (how) => _quillory_share_finished(id, how);
    const file = typeof File == 'function' ? new File([picture], fileName, { type: 'image/png' }) : null;
    const data = { text: message, files: file ? [file] : [] };
    if (navigator.share && navigator.canShare && navigator.canShare(data)) {
      navigator.share(data).then(() => finish(1), () => finish(0));
      return;
    }
    if (navigator.clipboard && window.isSecureContext) navigator.clipboard.writeText(message).catch(() => {});
    quilloryDownload(picture, fileName, 'image/png');
    setTimeout(() => finish(2), 0);
  },
});
