namespace native {}
