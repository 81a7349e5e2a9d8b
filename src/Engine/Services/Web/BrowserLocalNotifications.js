// The browser's side of BrowserLocalNotifications.cpp.
addToLibrary({
  // Library values are copied as source text: plain objects and arrays only.
  $quilloryNotifications: { timers: {}, shown: [] },
  // 0 not asked, 1 granted, 2 denied, 3 not offered (no API, or no secure context).
  quillory_notification_permission: () => {
    if (typeof Notification == 'undefined' || !window.isSecureContext) return 3;
    return { default: 0, granted: 1, denied: 2 }[Notification.permission] ?? 0;
  },
  quillory_notification_request: () => {
    if (typeof Notification != 'undefined' && window.isSecureContext) Notification.requestPermission();
  },
  quillory_notification_schedule__deps: ['$quilloryNotifications', '$UTF8ToString'],
  quillory_notification_schedule: (id, title, text, delayMs) => {
    const notice = { title: UTF8ToString(title), body: UTF8ToString(text) };
    const timer = setTimeout(() => {
      delete quilloryNotifications.timers[id];
      if (typeof Notification != 'undefined' && Notification.permission == 'granted')
        quilloryNotifications.shown.push(new Notification(notice.title, { body: notice.body }));
    }, Math.max(0, delayMs));
    quilloryNotifications.timers[id] = timer;
  },
  quillory_notification_cancel_scheduled__deps: ['$quilloryNotifications'],
  quillory_notification_cancel_scheduled: () => {
    for (const timer of Object.values(quilloryNotifications.timers)) clearTimeout(timer);
    quilloryNotifications.timers = {};
  },
  quillory_notification_cancel_shown__deps: ['$quilloryNotifications'],
  quillory_notification_cancel_shown: () => {
    for (const shown of quilloryNotifications.shown) shown.close();
    quilloryNotifications.shown = [];
  },
});
