#!/bin/sh
# Resizes the window, drags from its top left corner, and succeeds once it shows nothing but a square at the drag's end.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Frolvane$') || exit
xdotool windowsize --sync "$window" 900 700 mousemove --window "$window" 50 50 sleep 0.5 mousedown 1 \
    mousemove --window "$window" 300 200 mousemove --window "$window" 700 550 mouseup 1 \
    mousemove --window "$window" 10 10
for _ in $(seq 100); do
    seen=$(import -quiet -window "$window" -format '%wx%h %@' info:)
    [ "$seen" = '900x700 100x100+700+550' ] && exit
    sleep 0.2
done
echo "The window shows: $seen" >&2
exit 1
