// Temporary entry: replaced by the page shell.
const racine = document.getElementById('root');
if (racine) racine.textContent = 'Oravelis';
