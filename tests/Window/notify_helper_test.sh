#!/bin/sh
# The helper the notification timers run shows the scheduled notification it is named by,
# passing its texts to the desktop's notifier untouched; an unknown one is an error.
#   notify_helper_test.sh HELPER SCHEDULE_FILE
set -e
helper=$1
schedule=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cat > "$folder/notify-send" <<STUB
#!/bin/sh
for arg in "\$@"; do printf '%s\n' "\$arg"; done > "$folder/shown"
STUB
chmod +x "$folder/notify-send"
PATH="$folder:$PATH" "$helper" "$schedule" 2
expected='--app-name=Quillory
--
John 14:1
Let not your heart be troubled: $HOME "quoted" 100%'
[ "$(cat "$folder/shown")" = "$expected" ]
if PATH="$folder:$PATH" "$helper" "$schedule" 9 2>/dev/null; then exit 1; fi
echo "the helper shows the notification it is named by"
